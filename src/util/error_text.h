#pragma once
// Error reporting vocabulary shared by every procedure. Pure: no Windows here.
#include <stdexcept>
#include <string>

namespace orvelle {

enum class ModuleKind { Module, Form, ClassModule };

// Numbers follow the classic runtime so the messages read as users of such programs know them.
enum ErrNo {
    errInvalidCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscript = 9,
    errTypeMismatch = 13,
    errFileNotFound = 53,
    errObjectNotSet = 91,
    errInvalidProperty = 380,
};

struct AppError : std::runtime_error {
    int number;
    AppError(int n, const std::string& description) : std::runtime_error(description), number(n) {}
};

// Where a procedure lives, for the report.
struct Where {
    const char* procedure;
    ModuleKind kind;
    const char* module;
};

// A module's name and kind, once per file: `where("procedure")` names a procedure of it for a report.
struct ModuleOf {
    ModuleKind kind;
    const char* module;
    constexpr Where operator()(const char* procedure) const { return {procedure, kind, module}; }
};

std::string errorMessageText(int number, const std::string& description, const Where& where);

// Turns whatever was thrown into a number and description.
void describeCurrentException(int& number, std::string& description);

}  // namespace orvelle
