#include "settings/settings_keys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace orvelle;

namespace {
struct ExpectedKey {
    const char* name;
    const char* defaultValue;
    AtStart atStart;
};
constexpr AtStart R = AtStart::read, Z = AtStart::setZero, N = AtStart::notRead;

// As the file spells them, in the order the start-up reads them: a row of the key table whose name is
// misspelt, whose default is wrong or which stands out of place fails here.
const ExpectedKey kExpected[] = {
    {"startup", "1", R},           {"gaugeFunctions", "1", R},     {"planetSelection", "0", R},
    {"enableTooltips", "1", R},    {"enableBalloonTooltips", "1", R}, {"showTaskbar", "0", R},
    {"gaugeSize", "25", R},        {"scrollWheelDirection", "1", R}, {"aspectHidden", "0", R},
    {"widgetPosition", "0", R},    {"widgetLandscape", "0", R},    {"widgetPortrait", "0", R},
    {"landscapeHoffset", nullptr, R}, {"landscapeYoffset", nullptr, R}, {"portraitHoffset", nullptr, R},
    {"portraitYoffset", nullptr, R}, {"prefsFont", "times new roman", R}, {"prefsFontSize", "8", R},
    {"prefsFontItalics", "false", R}, {"prefsFontColour", "0", R}, {"enableSounds", "1", R},
    {"debug", "0", R},             {"dblClickCommand", nullptr, R}, {"openFile", nullptr, R},
    {"defaultEditor", nullptr, R}, {"maximiseFormX", nullptr, R},  {"maximiseFormY", nullptr, R},
    {"lastSelectedTab", "general", R}, {"skinTheme", "dark", R},   {"windowLevel", "1", R},
    {"preventDragging", "0", R},   {"opacity", "100", R},          {"widgetHidden", "0", Z},
    {"hidingTime", "0", R},        {"ignoreMouse", "0", R},        {"firstTimeRun", "true", R},
    {"formXPos", nullptr, N},      {"formYPos", nullptr, N},       {"unhide", nullptr, N},
};
}  // namespace

TEST(SettingKeys, ListsEveryKeyInReadOrderWithItsDefault) {
    ASSERT_EQ(kSettingKeyCount, std::size(kExpected));
    for (size_t i = 0; i < kSettingKeyCount; ++i) {
        const SettingKey& k = kSettingKeys[i];
        const ExpectedKey& e = kExpected[i];
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(k.name, e.name);
        if (e.defaultValue) EXPECT_STREQ(k.defaultValue, e.defaultValue);
        else EXPECT_EQ(k.defaultValue, nullptr);
        EXPECT_EQ(k.atStart, e.atStart);
    }
}

// A key bound to the wrong member, or a member no key reaches, would silently never be saved.
TEST(SettingKeys, EachKeyOwnsItsOwnMemberAndEveryMemberHasAKey) {
    EXPECT_EQ(sizeof(Settings), kSettingKeyCount * sizeof(std::string));
    Settings s;
    for (size_t i = 0; i < kSettingKeyCount; ++i) s.*kSettingKeys[i].field = kSettingKeys[i].name;
    for (size_t i = 0; i < kSettingKeyCount; ++i) {
        SCOPED_TRACE(kSettingKeys[i].name);
        EXPECT_EQ(s.*kSettingKeys[i].field, kSettingKeys[i].name);
        EXPECT_EQ(&settingKey(kSettingKeys[i].field), &kSettingKeys[i]);
    }
    EXPECT_EQ(s.opacity, "opacity");
    EXPECT_EQ(s.landscapeYoffset, "landscapeYoffset");
    EXPECT_EQ(s.unhide, "unhide");
}

TEST(ValidateInputs, FillsEachEmptyValueWithItsDefaultOnly) {
    Settings s;
    validateInputs(s);
    ASSERT_EQ(kSettingKeyCount, std::size(kExpected));
    for (size_t i = 0; i < kSettingKeyCount; ++i) {
        SCOPED_TRACE(kExpected[i].name);
        EXPECT_EQ(s.*kSettingKeys[i].field, kExpected[i].defaultValue ? kExpected[i].defaultValue : "");
    }
}

// Default filling is no sequence: a key's fill looks at its own value alone and puts in a constant. With
// its neighbours all empty or all set, an empty key gets the same default and no neighbour changes, so
// the order the keys are filled in cannot change the outcome.
TEST(ValidateInputs, EachKeyIsFilledFromItsOwnValueAloneSoNoOrderMatters) {
    ASSERT_EQ(kSettingKeyCount, std::size(kExpected));
    for (const char* neighbours : {"", "set"}) {
        for (size_t i = 0; i < kSettingKeyCount; ++i) {
            SCOPED_TRACE(std::string(kExpected[i].name) + " among neighbours \"" + neighbours + "\"");
            Settings s;
            for (size_t j = 0; j < kSettingKeyCount; ++j) s.*kSettingKeys[j].field = neighbours;
            s.*kSettingKeys[i].field = "";
            validateInputs(s);
            EXPECT_EQ(s.*kSettingKeys[i].field, kExpected[i].defaultValue ? kExpected[i].defaultValue : "");
            if (*neighbours)
                for (size_t j = 0; j < kSettingKeyCount; ++j)
                    if (j != i) EXPECT_EQ(s.*kSettingKeys[j].field, neighbours) << kExpected[j].name;
        }
    }
}

// Whatever the user typed stays, even when it is not a valid choice: checking values is not this step's job.
TEST(ValidateInputs, KeepsEveryNonEmptyValue) {
    Settings s;
    s.gaugeSize = "abc";
    s.opacity = "7";
    s.startup = " ";
    s.firstTimeRun = "false";
    s.skinTheme = "light";
    validateInputs(s);
    EXPECT_EQ(s.gaugeSize, "abc");
    EXPECT_EQ(s.opacity, "7");
    EXPECT_EQ(s.startup, " ");
    EXPECT_EQ(s.firstTimeRun, "false");
    EXPECT_EQ(s.skinTheme, "light");
    EXPECT_EQ(s.windowLevel, "1");  // an untouched neighbour still gets its default
}
