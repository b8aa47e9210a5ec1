#pragma once
// The one-page help: a picture in a fixed window of its own; a click anywhere on it, or closing the
// window, hides it and it stays loaded.
#include "forms/forms.h"
#include "window/handles.h"

namespace orvelle {

struct PictureBytes {
    const void* data = nullptr;
    unsigned long size = 0;
};

// The help picture at `shown` pixels, from the picture drawn at `design` pixels or, shown larger than
// that, from its double-size copy when that one decodes. Empty when neither decodes.
win::Bitmap helpPictureAt(SIZE shown, SIZE design, const PictureBytes& picture, const PictureBytes& larger);

class HelpForm : public forms::Form {
public:
    HelpForm();
    ~HelpForm() override;
    void picHelp_Click();
    bool hasPicture() const { return bool(picture_); }

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;
    void dpiChanged(int was, const RECT& suggested) override;

private:
    void paint(HDC dc);
    // The picture at the window's DPI, and the window around it, its corner at `corner` when given.
    void fitPicture(const POINT* corner = nullptr);
    win::Bitmap picture_;
    SIZE size_{};  // the size the picture is shown at
};

HelpForm& helpForm();
void unloadHelpForm();

// Opens the compiled help, help\Help.chm beside the program, in the system's viewer on behalf of
// `owner`. A missing file is reported in a box owned by `owner`, or by the active window while `owner`
// is hidden (the menu's form, which is never shown).
void openHelpFile(HWND owner);

}  // namespace orvelle
