// The settings store under several copies at once: writers racing each other and a copy killed in the
// middle of its commits never cost a line of the user's, nor a key another copy wrote.
#include "support.h"

#include "settings/settings.h"
#include "util/wide.h"

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace orvelle;
using namespace wintest;

namespace {

const char* const kSection = "Software\\Orvelle";
// Lines the program does not own: a comment with a character outside ASCII, a key of the user's own,
// a blank line and another section. The file carries a UTF-8 mark, which must stay too.
const std::string kMark = "\xEF\xBB\xBF";
const std::vector<std::string> kUserLines = {"; the user's own note, caf\xC3\xA9", "[Software\\Orvelle]",
                                             "favouriteColour=blue", "", "[Elsewhere]", "x=1"};

std::string readShared(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(h, chunk, sizeof chunk, &got, nullptr) && got) bytes.append(chunk, got);
    CloseHandle(h);
    return bytes;
}

std::string keyOf(const std::string& writer, char which) { return "w" + writer + which; }

// A writer: commits its two keys and the shared one together, then reads the section back, until its
// time is up. Its own last write must be there (no copy wrote it back over), its two keys equal (the
// commit was whole), the user's key and the mark untouched.
std::string runWriter(const std::string& writer, const std::string& file, DWORD millis, unsigned long& commits) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < millis) {
        const std::string value = writer + "-" + std::to_string(++commits);
        commitKeys(kSection, file, {{keyOf(writer, 'a'), value}, {"shared", value}, {keyOf(writer, 'b'), value}});
        const std::optional<ProfileSection> read = readStoredSection(kSection, file);
        if (!read) return "the file was missing after commit " + value;
        const std::string a = toUtf8(read->value(toWide(keyOf(writer, 'a')), 500));
        const std::string b = toUtf8(read->value(toWide(keyOf(writer, 'b')), 500));
        if (a != value) return "read " + a + " after writing " + value;
        if (a != b) return "a commit landed in part: " + a + " and " + b;
        if (toUtf8(read->value(L"favouriteColour", 500)) != "blue") return "the user's key was lost";
        // Read outside the lock, as another program would that lets the file be replaced while it reads:
        // the file is whole at every moment.
        const std::string bytes = readShared(file);
        if (bytes.compare(0, kMark.size(), kMark) != 0)
            return "read " + std::to_string(bytes.size()) + " bytes without the byte-order mark (error " +
                   std::to_string(GetLastError()) + ")";
    }
    return "";
}

// Starts this test again as a writer; the handle is the caller's to close.
HANDLE startWriter(const std::string& writer, const std::string& file, DWORD millis) {
    const std::string role = "store-writer " + writer + " " + std::to_string(millis) + " " + file;
    std::string command = "\"" + thisProgram() + "\" --gtest_filter=" + currentTestFilter();
    SetEnvironmentVariableA("ORVELLE_TEST_ROLE", role.c_str());
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;  // the writers print nothing worth keeping
    PROCESS_INFORMATION pi = {};
    const BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableA("ORVELLE_TEST_ROLE", nullptr);
    if (!started) return nullptr;
    CloseHandle(pi.hThread);
    return pi.hProcess;
}

}  // namespace

class SettingsStore : public WinTest {};

TEST_F(SettingsStore, CopiesWritingAtOnceAndOneKilledMidCommitLoseNothing) {
    const std::string role = testRole();
    if (role.rfind("store-writer ", 0) == 0) {
        // The writer's side: "store-writer NAME MILLIS FILE"; the result goes beside the file.
        char name[32] = {};
        unsigned long millis = 0;
        int used = 0;
        ASSERT_EQ(std::sscanf(role.c_str(), "store-writer %31s %lu %n", name, &millis, &used), 2);
        const std::string file = role.substr(size_t(used));
        unsigned long commits = 0;
        const std::string failure = runWriter(name, file, millis, commits);
        std::string boxed;
        for (const Box& b : boxes) boxed += " box: " + b.text;
        boxes.clear();
        writeFile(file + "." + name + ".result", std::to_string(commits) + "\n" + failure + boxed);
        return;
    }

    const std::string file = folder() + "\\settings.ini";
    std::string content = kMark;
    for (const std::string& line : kUserLines) content += line + "\r\n";
    writeFile(file, content);

    const DWORD kMillis = 4000;
    const std::vector<std::string> writers = {"1", "2", "3"};
    std::vector<HANDLE> running;
    for (const std::string& w : writers) running.push_back(startWriter(w, file, kMillis));
    for (HANDLE h : running) ASSERT_NE(h, nullptr);

    // Meanwhile a fourth copy is started again and again and killed at a random moment of its writing.
    std::mt19937 random(GetCurrentProcessId());
    int kills = 0;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kMillis) {
        HANDLE victim = startWriter("v", file, 60000);
        ASSERT_NE(victim, nullptr);
        Sleep(150 + random() % 400);
        TerminateProcess(victim, 9);
        WaitForSingleObject(victim, 10000);
        CloseHandle(victim);
        ++kills;
    }
    for (HANDLE h : running) {
        EXPECT_EQ(WaitForSingleObject(h, 60000), WAIT_OBJECT_0);
        CloseHandle(h);
    }

    const std::string after = readFile(file);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.compare(0, kMark.size(), kMark), 0) << "the byte-order mark is gone";
    for (const std::string& line : kUserLines)
        EXPECT_NE(after.find(line + "\r\n"), std::string::npos) << "lost: " << line << "\n" << after;

    unsigned long total = 0;
    const std::optional<ProfileSection> read = readStoredSection(kSection, file);
    ASSERT_TRUE(read);
    for (const std::string& w : writers) {
        const std::string result = readFile(file + "." + w + ".result");
        const size_t end = result.find('\n');
        ASSERT_NE(end, std::string::npos) << "writer " << w << " left no result";
        const unsigned long commits = std::strtoul(result.c_str(), nullptr, 10);
        total += commits;
        EXPECT_EQ(result.substr(end + 1), "") << "writer " << w;
        EXPECT_GT(commits, 0u);
        // Each writer's keys hold the last value it wrote.
        const std::string last = w + "-" + std::to_string(commits);
        EXPECT_EQ(toUtf8(read->value(toWide(keyOf(w, 'a')), 500)), last);
        EXPECT_EQ(toUtf8(read->value(toWide(keyOf(w, 'b')), 500)), last);
    }
    // The killed copy's keys, where it got to write them, are one whole commit of its.
    const std::string va = toUtf8(read->value(L"wva", 500)), vb = toUtf8(read->value(L"wvb", 500));
    EXPECT_EQ(va, vb);
    EXPECT_TRUE(va.empty() || va.rfind("v-", 0) == 0) << va;
    // The shared key holds a value one of the writers wrote.
    const std::string shared = toUtf8(read->value(L"shared", 500));
    EXPECT_TRUE(shared.size() > 2 && shared[1] == '-' && std::string("123v").find(shared[0]) != std::string::npos)
        << shared;
    std::printf("[store: %lu commits by %zu writers in %lu ms, a fourth copy killed %d times]\n", total,
                writers.size(), (unsigned long)kMillis, kills);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}
