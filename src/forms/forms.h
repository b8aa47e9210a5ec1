#pragma once
// Our forms toolkit: top-level windows measured in twips that own menus, lend their window handle and
// device context, and hold timers. Forms are created on first use and unloaded explicitly.
#include <functional>
#include <string>

#include <windows.h>

namespace forms {

// Twips per pixel of the screen, for converting a form's twips to the window's pixels.
int twipsPerPixelX();
int twipsPerPixelY();

class Form {
public:
    Form(const std::string& caption, DWORD style, DWORD exStyle, HWND owner = nullptr);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    HWND hwnd() const { return hwnd_; }

    // Geometry in twips.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setSize(int widthTwips, int heightTwips);

    void show();
    void hide();
    bool visible() const;
    int windowState() const;  // 0 normal, 1 minimised, 2 maximised
    void setWindowState(int state);

protected:
    virtual LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    RECT windowRect() const;

private:
    static LRESULT CALLBACK proc(HWND, UINT, WPARAM, LPARAM);
    HWND hwnd_ = nullptr;
};

// A window's device context for as long as the object lives.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~WindowDC() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

}  // namespace forms
