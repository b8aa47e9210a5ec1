// Thousands of damaged settings files, each read, defaulted, applied to the running widget and written
// back by every writer the running program has, all inside this one process. None may raise an error
// report or crash; the user's own lines must survive every write; a file that cannot be written keeps
// its bytes and is reported once. The files come from the seed in tests/reliability/seed.txt: a failure
// names its kind and case, and HOSTILE_CASE=n runs that case alone.
#include "support.h"

#include "../reliability/hostile.h"
#include "placement/screen.h"
#include "settings/numbers.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"
#include "startup/startup.h"
#include "util/wide.h"
#include "widget/cwPlanet.h"
#include "widget/orientation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace orvelle;
using namespace wintest;

namespace {

const int kCases = 5000;

uint32_t baseSeed() {
    std::ifstream in(std::string(ORVELLE_ROOT) + "/tests/reliability/seed.txt");
    uint32_t seed = 0;
    in >> seed;
    return seed;
}

const char kFontSizeReport[] =
    "Error 13 (Type mismatch) in procedure ChangeToolTipWidgetDefaultSettings of Module modTooltips";

bool unsavedReport(const Box& b) { return b.text.find("cannot be saved") != std::string::npos; }

int countLines(const hostile::File& f, const std::string& prefix) {
    int n = 0;
    for (const std::string& l : hostile::lines(f.bytes, f.encoding))
        if (l.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

struct Tally {
    int files = 0, keptLines = 0, writes = 0, reports = 0, fontSizeReports = 0;
};

class HostileSettings : public WinTest {
protected:
    // Puts the case on disk at a name of its own: the profile API caches files by name and modification
    // time, and two cases written within one clock tick must not be mistaken for each other.
    std::string place(const hostile::File& f, int n) {
        const std::string path = folder() + "\\hostile-" + std::to_string(n) + ".ini";
        if (f.shape == hostile::Shape::folder) {
            EXPECT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
            return path;
        }
        writeFile(path, f.bytes);
        if (f.shape == hostile::Shape::readOnly) SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
        return path;
    }

    static void discard(const std::string& path) {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileA(path.c_str())) RemoveDirectoryA(path.c_str());
    }

    // Start-up's read and apply, then each writer of the running program once.
    static int readApplyAndWrite() {
        readSettingsFile(g.section, g.settingsFile);
        adjustMainControls();
        makeVisibleFormElements();
        mainScreen();
        saveWidgetPosition();
        writeSetting(&Settings::preventDragging, "1");
        writeSetting(&Settings::gaugeFunctions, "0");
        writeSetting(&Settings::widgetHidden, "1");
        const bool firstRun = g.settings.firstTimeRun == "true";
        checkFirstTime();
        sPutINISetting(g.section, "unhide", std::nullopt, g.settingsFile);
        return 6 + (firstRun ? 1 : 0);
    }

    void runCase(int n, uint32_t base, std::map<std::string, Tally>& tally) {
        const size_t kind = size_t(n) % hostile::kinds().size();
        const uint32_t seed = hostile::caseSeed(base, uint32_t(n));
        const hostile::File f = hostile::make(kind, seed);
        SCOPED_TRACE("case " + std::to_string(n) + ": " + f.kind + ", seed " + std::to_string(seed));
        const std::string path = place(f, n);
        g.settingsFile = path;
        boxes.clear();

        const int writes = readApplyAndWrite();

        Tally& t = tally[f.kind];
        ++t.files;
        t.writes += writes;
        int reports = 0;
        for (const Box& b : boxes) {
            if (unsavedReport(b)) ++reports;
            // The one error report a settings file can raise by design: a font size that is no number.
            else if (b.text == kFontSizeReport && !wholeNumber(g.settings.prefsFontSize)) ++t.fontSizeReports;
            else ADD_FAILURE() << "unexpected message: " << b.text;
        }
        t.reports += reports;

        // The widget is still a widget: a size it can draw at, a place it can be put.
        EXPECT_GE(planet().Zoom(), 0.05);
        EXPECT_LE(planet().Zoom(), 1.2);
        EXPECT_TRUE(std::isfinite(planet().opacity()));
        EXPECT_TRUE(std::isfinite(widgetWindow().left()) && std::isfinite(widgetWindow().top()));

        switch (f.shape) {
        case hostile::Shape::file: {
            EXPECT_EQ(reports, 0);
            const std::string now = readFile(path);
            for (const std::string& gone : hostile::missing(f, now)) ADD_FAILURE() << "lost the user's line: " << gone;
            t.keptLines += int(f.keep.size());
            // What was written reads back, from the section the reader uses.
            EXPECT_EQ(fileValue("preventDragging"), "1");
            EXPECT_EQ(fileValue("gaugeFunctions"), "0");
            EXPECT_EQ(fileValue("widgetHidden"), "1");
            // The program reads through a 500-character buffer and carries text as UTF-8, whatever the
            // file's own code page: compare like with like.
            wchar_t firstRun[500] = {};
            GetPrivateProfileStringW(toWide(g.section).c_str(), L"firstTimeRun", L"", firstRun, 500,
                                     toWide(g.settingsFile).c_str());
            EXPECT_EQ(toUtf8(firstRun), g.settings.firstTimeRun);
            EXPECT_EQ(leadingNumber(fileValue("maximiseFormX")), std::lround(widgetWindow().left()));
            // One deletion removes one line: a request written twice by hand outlives the first.
            if (countLines(f, "unhide=") <= 1) {
                EXPECT_FALSE(keyPresent("unhide"));
            }
            break;
        }
        case hostile::Shape::readOnly:
            EXPECT_EQ(readFile(path), f.bytes) << "a read-only file was changed";
            EXPECT_EQ(reports, 1) << "a read-only file must be reported once, not " << reports << " times";
            t.keptLines += int(f.keep.size());
            break;
        case hostile::Shape::folder:
            EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY, DWORD(FILE_ATTRIBUTE_DIRECTORY));
            EXPECT_EQ(reports, 1);
            break;
        }
        discard(path);
    }
};

TEST_F(HostileSettings, FiveThousandFilesAreReadAppliedAndWrittenBackWithoutLoss) {
    const uint32_t base = baseSeed();
    ASSERT_NE(base, 0u) << "no seed in tests/reliability/seed.txt";
    startWidget();
    const StoreCounts storeBefore = storeCounts();
    std::map<std::string, Tally> tally;
    const char* only = std::getenv("HOSTILE_CASE");
    const int first = only && *only ? std::atoi(only) : 0, last = only && *only ? first + 1 : kCases;
    int failedCases = 0;
    for (int n = first; n < last; ++n) {
        const bool before = HasFailure();
        runCase(n, base, tally);
        if (!before && HasFailure()) ++failedCases;
        if (failedCases >= 5) {
            ADD_FAILURE() << "stopping after five failing cases";
            break;
        }
    }

    // The figures: counts per kind.
    std::string table = "hostile settings files in one process (seed " + std::to_string(base) + ")\n";
    char line[200];
    std::snprintf(line, sizeof line, "%-40s %6s %6s %7s %8s %9s\n", "kind", "files", "writes", "kept",
                  "unsaved", "font size");
    table += line;
    Tally all;
    for (const std::string& k : hostile::kinds()) {
        const Tally& t = tally[k];
        std::snprintf(line, sizeof line, "%-40s %6d %6d %7d %8d %9d\n", k.c_str(), t.files, t.writes, t.keptLines,
                      t.reports, t.fontSizeReports);
        table += line;
        all.files += t.files, all.writes += t.writes, all.keptLines += t.keptLines, all.reports += t.reports;
        all.fontSizeReports += t.fontSizeReports;
    }
    std::snprintf(line, sizeof line, "%-40s %6d %6d %7d %8d %9d\n", "all kinds", all.files, all.writes,
                  all.keptLines, all.reports, all.fontSizeReports);
    table += line;
    const StoreCounts store = storeCounts();
    std::snprintf(line, sizeof line, "store: %lu commits replaced a file, %lu changed nothing and left it alone, %lu could not write\n",
                  store.commits - storeBefore.commits, store.unchanged - storeBefore.unchanged,
                  store.failed - storeBefore.failed);
    table += line;
    table += "(kept: the user's lines checked after the writes; unsaved: reports that a file cannot be written;\n"
             " font size: the error report for a font size that is no number)\n";
    std::printf("%s", table.c_str());
    boxes.clear();  // each was judged above
    if (!(only && *only)) {
        EXPECT_EQ(all.files, kCases);
        // Kept in the run's own folder for the closing summary, so runs side by side do not mix.
        const char* run = std::getenv("ORVELLE_ENV_DIR");
        const std::string dir = zPath((run && *run ? std::string(run) : std::string(ORVELLE_ROOT) + "/build") + "/figures");
        CreateDirectoryA(dir.c_str(), nullptr);
        writeFile(dir + "\\hostile_in_process.txt", table);
    }
}

// The store reads the file's bytes and works each key's value out itself: for every kind of damaged file
// that must give what asking the profile API for that one key gives.
TEST_F(HostileSettings, TheStoreReadsEveryKeyAsTheProfileApiDoes) {
    const uint32_t base = baseSeed();
    ASSERT_NE(base, 0u) << "no seed in tests/reliability/seed.txt";
    const int count = 4 * int(hostile::kinds().size());
    for (int n = 0; n < count; ++n) {
        const hostile::File f = hostile::make(size_t(n) % hostile::kinds().size(), hostile::caseSeed(base, uint32_t(n)));
        SCOPED_TRACE("case " + std::to_string(n) + ": " + f.kind);
        const std::string path = place(f, n);
        g.settings = Settings();
        readSettingsFile(g.section, path);
        for (size_t i = 0; i < kSettingKeyCount; ++i) {
            const SettingKey& k = kSettingKeys[i];
            if (k.atStart != AtStart::read) continue;
            wchar_t api[500] = {};
            GetPrivateProfileStringW(toWide(g.section).c_str(), toWide(k.name).c_str(), L"", api, 500,
                                     toWide(path).c_str());
            EXPECT_EQ(g.settings.*k.field, toUtf8(api)) << k.name;
        }
        discard(path);
    }
}

}  // namespace
