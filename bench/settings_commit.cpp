// Writing the settings file: the preferences' Save as one commit of the settings store, against the
// same Save as it was written before the store (one profile-API write per key), and one commit of one
// key against one WritePrivateProfileStringW of the same key. The two ways are timed in turn, round by
// round, on copies of the same file, so load on the machine falls on both alike. Prints key=value lines
// for scripts/bench.sh: medians of milliseconds, measured with QueryPerformanceCounter.
//   settings_commit.exe [ROUNDS]
#include "bench_clock.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"
#include "util/wide.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using bench::medianOf;
using bench::nowMs;
using namespace orvelle;

// The keys a Save writes: every key the start-up reads.
std::vector<const SettingKey*> savedKeys() {
    std::vector<const SettingKey*> keys;
    for (size_t i = 0; i < kSettingKeyCount && keys.size() < 34; ++i)
        if (kSettingKeys[i].atStart == AtStart::read) keys.push_back(&kSettingKeys[i]);
    return keys;
}

// A settings file as a user's looks after some use: a note of theirs, every key, another section.
void writeStartFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "; my own note\r\n[Software\\Orvelle]\r\n";
    for (size_t i = 0; i < kSettingKeyCount; ++i) out << kSettingKeys[i].name << "=1\r\n";
    out << "[Another Program]\r\ncolour=blue\r\n";
}

// Each value differs from the last round's, so that every write has something to change.
std::string valueFor(int round, size_t key) { return std::to_string(round * 100 + int(key)); }

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "orvelle-bench-settings-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string apiFile = folder + "\\api.ini", storeFile = folder + "\\store.ini";
    writeStartFile(apiFile);
    writeStartFile(storeFile);
    g.section = "Software\\Orvelle";
    g.settingsFile = storeFile;
    const std::wstring wideSection = toWide(g.section), wideApi = toWide(apiFile);
    const std::vector<const SettingKey*> keys = savedKeys();

    std::vector<double> saveApi, saveStore, saveOneApi, saveOneStore, keyApi, keyStore;
    for (int r = 1; r <= rounds; ++r) {
        // Save with every value changed.
        double t = nowMs();
        for (size_t k = 0; k < keys.size(); ++k)
            WritePrivateProfileStringW(wideSection.c_str(), toWide(keys[k]->name).c_str(), toWide(valueFor(r, k)).c_str(),
                                       wideApi.c_str());
        saveApi.push_back(nowMs() - t);
        std::vector<SettingWrite> writes;
        for (size_t k = 0; k < keys.size(); ++k) writes.push_back({keys[k]->field, valueFor(r, k)});
        t = nowMs();
        commitSettings(writes);
        saveStore.push_back(nowMs() - t);

        // Save after the user changed one control: the other values are what the file holds.
        const std::string one = valueFor(r, 0) + "x";
        t = nowMs();
        for (size_t k = 0; k < keys.size(); ++k)
            WritePrivateProfileStringW(wideSection.c_str(), toWide(keys[k]->name).c_str(),
                                       toWide(k == 0 ? one : valueFor(r, k)).c_str(), wideApi.c_str());
        saveOneApi.push_back(nowMs() - t);
        writes[0].value = one;
        t = nowMs();
        commitSettings(writes);
        saveOneStore.push_back(nowMs() - t);

        // One key.
        const std::wstring key = toWide(keys[1]->name), value = toWide(valueFor(r, 99));
        t = nowMs();
        WritePrivateProfileStringW(wideSection.c_str(), key.c_str(), value.c_str(), wideApi.c_str());
        keyApi.push_back(nowMs() - t);
        t = nowMs();
        commitSettings({{keys[1]->field, valueFor(r, 99)}});
        keyStore.push_back(nowMs() - t);
    }
    const StoreCounts counts = storeCounts();
    std::printf("rounds=%d\nkeys=%u\n", rounds, unsigned(keys.size()));
    std::printf("save_api_ms=%.3f\nsave_commit_ms=%.3f\n", medianOf(saveApi), medianOf(saveStore));
    std::printf("save_one_api_ms=%.3f\nsave_one_commit_ms=%.3f\n", medianOf(saveOneApi), medianOf(saveOneStore));
    std::printf("key_api_ms=%.3f\nkey_commit_ms=%.3f\n", medianOf(keyApi), medianOf(keyStore));
    std::printf("commits=%lu\nunchanged=%lu\nfailed=%lu\n", counts.commits, counts.unchanged, counts.failed);
    DeleteFileA(apiFile.c_str());
    DeleteFileA(storeFile.c_str());
    RemoveDirectoryA(folder.c_str());
    return 0;
}
