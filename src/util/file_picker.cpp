/*
 * Shows the open-file dialog and loads text files into text holders, both through a hook that
 * tests can set in place of the dialog. chooseTargetFile picks the starting folder, and
 * obtainOpenFileName fills the dialog record and shows it through the on-demand loader. Errors are
 * reported through guarded and swallowed.
 */
#include "util/file_picker.h"

#include "util/errors.h"
#include "util/files.h"
#include "util/kernel_handles.h"
#include "util/on_demand.h"
#include "util/path_rules.h"
#include "util/shell.h"
#include "util/wide.h"

#include <windows.h>
#include <commdlg.h>


namespace orvelle {

namespace {

FilePickerHook& hook() {
    static FilePickerHook h;
    return h;
}

// The dialog's record in its 76-byte form: the shape every Windows version since 95 accepts.
bool obtainOpenFileName(const FilePickerRequest& request, std::string& fullPath, std::string& fileTitle) {
    // A set hook answers in place of the dialog, and no COM session is started.
    if (hook()) return hook()(request, fullPath, fileTitle);
    bool ok = false;
    guarded({"obtainOpenFileName", ModuleKind::Module, "Module1"}, [&] {
        static const wchar_t filter[] = L"Text Files\0*.txt\0All Files\0*.*\0";
        wchar_t file[256] = {}, title[256] = {};
        const std::wstring folder = toWide(request.initialFolder), caption = toWide(request.title);
        OPENFILENAMEW ofn = {};
        ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
        // An owner window that no longer exists is replaced by none, so the dialog stands alone.
        ofn.hwndOwner = request.owner && IsWindow(request.owner) ? request.owner : nullptr;
        ofn.hInstance = GetModuleHandleW(nullptr);
        ofn.lpstrFilter = filter;
        ofn.nFilterIndex = DWORD(request.filterIndex);
        ofn.lpstrFile = file;
        ofn.nMaxFile = 255;
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = 255;
        ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
        ofn.lpstrTitle = caption.c_str();
        useCom();  // the dialog shows the shell's folders
        // On a cancel or a failure this returns FALSE, so fullPath and fileTitle keep what they
        // held.
        if (getOpenFileNameOnDemand(&ofn)) {
            fileTitle = toUtf8(title);
            fullPath = toUtf8(file);
            ok = true;
        }
    });
    return ok;
}

}  // namespace

void setFilePickerHook(FilePickerHook h) { hook() = std::move(h); }

void chooseTargetFile(const std::string& currentPath, std::string& chosenFile, HWND owner) {
    try {
        // The folder rules, in order: an existing file's folder, then an existing folder itself,
        // else the program's folder. An existing "C:\a\b.txt" gives "C:\a".
        FilePickerRequest request{"Select a File Target", "", 2, owner};
        if (currentPath.empty()) request.initialFolder = "";
        else if (fFExists(currentPath)) request.initialFolder = fGetDirectory(currentPath);
        else if (fDirExists(currentPath)) request.initialFolder = currentPath;
        else request.initialFolder = programFolder();
        std::string title;
        // The file title is dropped, and chosenFile changes only when the user picks a file.
        obtainOpenFileName(request, chosenFile, title);
    } catch (...) {
        // The picker never reports: a failing step is skipped.
    }
}

void LoadFileToTB(TextHolder& box, const std::string& path, bool append) {
    guarded({"LoadFileToTB", ModuleKind::Module, "Module1"}, [&] {
        if (!fFExists(path)) return;
        std::string content;
        {
            // Opened with read and write sharing, so a file that another program holds open can
            // still be loaded.
            const KernelHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!file) throw AppError(errFileNotFound, "File not found");
            char buffer[8192];
            DWORD got = 0;
            while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) content.append(buffer, got);
        }
        // A multi-line box breaks lines only at CR LF.
        std::string shown;
        shown.reserve(content.size() + content.size() / 16);
        for (size_t i = 0; i < content.size(); ++i) {
            // Each LF without a CR before it gains one, so "a\nb\r\nc" becomes "a\r\nb\r\nc".
            if (content[i] == '\n' && (i == 0 || content[i - 1] != '\r')) shown += '\r';
            shown += content[i];
        }
        box.setText(append ? box.text() + shown : shown);
    });
}

}  // namespace orvelle
