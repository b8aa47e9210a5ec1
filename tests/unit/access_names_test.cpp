/*
 * Checks that forms::accessibleName drops each single ampersand, turns a doubled one into a single
 * one, and strips a closing colon and the blanks around it.
 */
#include "forms/access_names.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessibleName, DropsTheAccessKeyAndTheLabelsColon) {
    const struct {
        const char *caption, *name;
    } cases[] = {
        {"&Save", "Save"},
        {"Debug &Info.", "Debug Info."},
        {"Landscape Left X pos :", "Landscape Left X pos"},
        {"Opacity:", "Opacity"},
        {"Widget Locked in Portrait:  ", "Widget Locked in Portrait"},
        {"10  && 11", "10  & 11"},
        {"Run at Startup *", "Run at Startup *"},  // the asterisk says something: it stays
        {"Ends in &", "Ends in"},
        {"a: b", "a: b"},
        {"", ""},
    };
    // Only a colon that ends the caption is removed, so "a: b" keeps its colon.
    for (const auto& c : cases) EXPECT_EQ(forms::accessibleName(c.caption), c.name) << c.caption;
}

}  // namespace
