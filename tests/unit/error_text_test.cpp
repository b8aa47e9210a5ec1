/*
 * Checks the text of an error report and the number given to a caught exception. errorMessageText
 * joins the number, description, procedure, module kind and module name. describeCurrentException,
 * called inside a catch block, fills a number and a description from whatever was thrown.
 */
#include "util/error_text.h"

#include <gtest/gtest.h>

#include <new>

using namespace orvelle;

TEST(ErrorMessageText, NamesTheProcedureAndItsKindOfModule) {
    const struct { Where where; const char* text; } cases[] = {
        {{"main_routine", ModuleKind::Module, "Module1"},
         "Error 5 (Invalid procedure call or argument) in procedure main_routine of Module Module1"},
        {{"Class_Initialize", ModuleKind::ClassModule, "cwPlanet"},
         "Error 5 (Invalid procedure call or argument) in procedure Class_Initialize of Class Module cwPlanet"},
        {{"Form_Load", ModuleKind::Form, "widgetPrefs"},
         "Error 5 (Invalid procedure call or argument) in procedure Form_Load of Form widgetPrefs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where.procedure);
        EXPECT_EQ(errorMessageText(5, "Invalid procedure call or argument", c.where), c.text);
    }
    EXPECT_EQ(errorMessageText(53, "File not found", {"loadImages", ModuleKind::Module, "modMain"}),
              "Error 53 (File not found) in procedure loadImages of Module modMain");
}

TEST(DescribeCurrentException, GivesEveryKindOfFailureANumber) {
    // Runs the thrower and calls describeCurrentException from inside catch(...), where a current
    // exception exists, then returns the pair it filled.
    const auto describe = [](auto thrower) {
        int number = -1;
        std::string description;
        try {
            thrower();
        } catch (...) {
            describeCurrentException(number, description);
        }
        return std::make_pair(number, description);
    };
    // An AppError keeps its own number and text. bad_alloc becomes 7, another std::exception
    // becomes 5 with its what() text, and a thrown non-exception value becomes 5 with a fixed
    // description.
    EXPECT_EQ(describe([] { throw AppError(errSubscript, "Subscript out of range"); }),
              std::make_pair(9, std::string("Subscript out of range")));
    EXPECT_EQ(describe([] { throw std::bad_alloc(); }), std::make_pair(7, std::string("Out of memory")));
    EXPECT_EQ(describe([] { throw std::runtime_error("disk gone"); }), std::make_pair(5, std::string("disk gone")));
    EXPECT_EQ(describe([] { throw 42; }), std::make_pair(5, std::string("Invalid procedure call or argument")));
}
