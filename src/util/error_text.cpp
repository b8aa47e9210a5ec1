/*
 * Builds the text of an error report from a number, a description and the place where the error
 * happened, and turns whatever exception is being handled into such a number and description.
 */
#include "util/error_text.h"

#include <new>

namespace orvelle {

static const char* kindName(ModuleKind k) {
    switch (k) {
    case ModuleKind::Form: return "Form";
    case ModuleKind::ClassModule: return "Class Module";
    default: return "Module";
    }
}

// For 53, "File not found" and LoadFileToTB of Module1, it gives "Error 53 (File not found) in
// procedure LoadFileToTB of Module Module1".
std::string errorMessageText(int number, const std::string& description, const Where& where) {
    return "Error " + std::to_string(number) + " (" + description + ") in procedure " + where.procedure +
           " of " + kindName(where.kind) + " " + where.module;
}

void describeCurrentException(int& number, std::string& description) {
    try {
        // Rethrows the exception being handled, so this must run inside a catch block.
        throw;
    } catch (const AppError& e) {
        number = e.number;
        description = e.what();
    } catch (const std::bad_alloc&) {
        number = errOutOfMemory;
        description = "Out of memory";
    } catch (const std::exception& e) {
        number = errInvalidCall;
        description = e.what();
    } catch (...) {
        number = errInvalidCall;
        description = "Invalid procedure call or argument";
    }
}

}  // namespace orvelle
