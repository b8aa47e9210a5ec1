#pragma once
// The open-file dialog behind the "..." buttons, and loading a text file into a text box. The dialog
// goes through one door that tests can answer.
#include <functional>
#include <string>

// The window handle type without all of <windows.h>: the same type the system headers declare.
typedef struct HWND__* HWND;

namespace orvelle {

// What the dialog is asked to show.
struct FilePickerRequest {
    std::string title;          // "Select a File Target"
    std::string initialFolder;  // "" lets the dialog choose
    int filterIndex;            // 2: "All Files" preselected
    HWND owner = nullptr;       // the window the dialog is modal to
};

// Sets chosenFile to the picked file's full path; leaves it unchanged when the user cancels. Never
// reports. The dialog is owned by `owner`, which takes no input while it is up; a caller that comes
// back from it must still ask whether its window is there before touching it (the window can be
// unloaded from elsewhere meanwhile, which also ends the dialog as cancelled).
void chooseTargetFile(const std::string& currentPath, std::string& chosenFile, HWND owner);

// Test seam: when set, it answers instead of the dialog (true with a path, or false for a cancel).
using FilePickerHook = std::function<bool(const FilePickerRequest&, std::string& fullPath, std::string& title)>;
void setFilePickerHook(FilePickerHook hook);

// What a text file is loaded into: a text box, or anything else that holds a text.
class TextHolder {
public:
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;

protected:
    ~TextHolder() = default;
};

// The box's text becomes the file's (or gets it appended); a missing file changes nothing.
void LoadFileToTB(TextHolder& box, const std::string& path, bool append);

}  // namespace orvelle
