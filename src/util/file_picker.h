#pragma once
// The open-file dialog behind the "..." buttons, and loading a text file into a text box. The dialog
// goes through one door that tests can answer.
#include <functional>
#include <string>

namespace orvelle {

// What the dialog is asked to show.
struct FilePickerRequest {
    std::string title;          // "Select a File Target"
    std::string initialFolder;  // "" lets the dialog choose
    int filterIndex;            // 2: "All Files" preselected
};

// Sets chosenFile to the picked file's full path; leaves it unchanged when the user cancels. Never reports.
void chooseTargetFile(const std::string& currentPath, std::string& chosenFile);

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
