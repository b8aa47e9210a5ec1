#pragma once
// The one-page help: a picture in a fixed window of its own; a click anywhere on it, or closing the
// window, hides it and it stays loaded.
#include "forms/forms.h"
#include "window/handles.h"

namespace orvelle {

class HelpForm : public forms::Form {
public:
    HelpForm();
    ~HelpForm() override;
    void picHelp_Click();
    bool hasPicture() const { return bool(picture_); }

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void paint(HDC dc);
    win::Bitmap picture_;
    SIZE size_{681, 520};
};

HelpForm& helpForm();
void unloadHelpForm();

}  // namespace orvelle
