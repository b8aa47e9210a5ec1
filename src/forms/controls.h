#pragma once
// Our forms toolkit grown into a real one: a form that owns native controls (buttons, check boxes,
// drop-down lists, text boxes, labels, frames that contain, image controls and trackbar sliders), each
// with a name, a kind, a container and a rectangle in twips, built from a table and walked in creation
// order. Keyboard, focus, screen readers and input methods come with the native controls.
#include "forms/accessible.h"
#include "forms/control_table.h"
#include "forms/font_units.h"
#include "forms/forms.h"
#include "util/file_picker.h"
#include "window/handles.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace forms {

const char* kindName(Kind kind);

// Font of a control; an empty face means the form's default font. The size may be fractional (a window
// scaled by corner resizing); sizes that come out at the same pixel height share one font.
struct FontSpec {
    std::string face;
    float size = 8;  // points
    bool bold = false, italic = false;
};

// Colours are 0x00BBGGRR; kDefaultColour leaves the system's colour.
constexpr int32_t kDefaultColour = -1;

class ControlForm;

using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
// Raises a mouse event from a window message: the button (1 left, 2 right, 4 middle, 0 for a move),
// the shift mask (1 Shift, 2 Ctrl, 4 Alt) and the point in twips, from pixels of a window at `dpi`.
// The handler runs as a copy: it may replace the control's handlers or close the window.
void raiseMouse(MouseHandler handler, UINT msg, WPARAM wp, int x, int y, int dpi);

class Control : public orvelle::TextHolder {
public:
    Control(ControlForm& form, Kind kind, std::string name, int index, Control* container);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 when not part of a control array
    std::string key() const;              // "name" or "name(index)"
    Kind kind() const { return kind_; }
    Holds holds() const;  // what its kind holds as its value
    Control* container() const { return container_; }
    ControlForm& form() const { return form_; }
    HWND hwnd() const { return hwnd_; }

    // Geometry in twips, relative to the container's inside (the form's client area at top level).
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);
    void setLeft(int v) { move(v, top_, width_, height_); }
    void setTop(int v) { move(left_, v, width_, height_); }
    void setWidth(int v) { move(left_, top_, v, height_); }
    void setHeight(int v) { move(left_, top_, width_, v); }

    bool visible() const { return visible_; }  // its own setting; a hidden container hides it on screen too
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Caption of buttons, check boxes, labels and frames; the text of text boxes (set by the program,
    // it raises no Change).
    std::string caption() const;
    void setCaption(const std::string& text);
    std::string text() const override { return caption(); }
    void setText(const std::string& text) override { setCaption(text); }

    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(const std::string& text);

    int32_t backColor() const { return backColor_; }
    void setBackColor(int32_t colour);
    // The colour shown behind it: its own, else that of the nearest container with one, else the form's.
    int32_t effectiveBackColor() const;
    int32_t foreColor() const { return foreColor_; }
    void setForeColor(int32_t colour);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);

    // A value set by the program raises no event, as with Windows' own controls: the events are the
    // user's. Check box: 0 clear, 1 ticked, 2 greyed; anything else is refused (error 380). Slider: its
    // position, clamped to the range.
    int value() const;
    void setValue(int v);
    void setRange(int minimum, int maximum);
    int minimum() const { return min_; }
    int maximum() const { return max_; }

    // Combo box: position in the list, -1 for none; a position outside the list is refused (error 380).
    int listIndex() const;
    void setListIndex(int i);
    int listCount() const;
    void addItem(const std::string& item, int position = -1);
    std::string listText(int i) const;
    void clearList();

    // Frame: 0 none, 1 single line.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    // Image: the picture shown stretched to the control. False (and the picture unchanged) when the
    // file cannot be decoded.
    bool loadPicture(const std::string& path);
    bool hasPicture() const { return bool(picture_); }
    SIZE pictureSize() const { return pictureSize_; }  // in pixels, as decoded

    void setFocus();
    void refresh();

    // The pixels its caption needs in its font, drawn as its kind draws it: wrapped at `width` pixels
    // (a word longer than that widens the answer), or on one line when `width` is 0. A check box's
    // answer holds its box and the gap before the text, a button's its edges.
    SIZE captionSize(int width) const;

    // Events, raised by the user's actions only (the kind table says which notification raises which).
    // Click: button pressed, check box or list changed, slider released. Change: text or slider
    // position changed. Mouse events carry the button (1 left, 2 right, 4 middle), the shift mask and the
    // position in twips inside the control.
    std::function<void()> onClick, onChange, onDblClick;
    // The event the user's change of the value raises: Click for check boxes and lists, Change for text
    // boxes and sliders.
    std::function<void()>& valueEvent();
    // Frames and images raise them from their own window; the native controls (buttons, boxes, labels,
    // sliders) from a subclass, after which the control's own handling runs as usual. A right-button
    // press on a control with a mouse-down handler opens no context menu of the control's own.
    std::function<void(int button, int shift, float x, float y)> onMouseDown, onMouseUp, onMouseMove;

    unsigned style() const { return style_; }

    // What a screen reader is told of it beyond what its window says.
    AccessFacts access;
    // Frame: a dotted focus rectangle inside it (the keyboard is on the tab it draws).
    void setFocusMark(bool on);
    bool focusMark() const { return focusMark_; }

private:
    friend class ControlForm;
    void create(unsigned style, const std::string& caption);
    void place();
    // The window given the font of font_, unless it holds it already.
    void applyFont(bool redraw);
    HWND parentWindow() const;
    void raise(const std::function<void()>& event) {
        if (event) event();
    }
    // A notification from the native control (WM_COMMAND, or WM_HSCROLL from a slider).
    void notify(UINT message, int code);
    // While the program sets a value, the native control's own report of it is no user's event.
    struct ByProgram {
        explicit ByProgram(Control& c) : c_(c), was_(c.byProgram_) { c.byProgram_ = true; }
        ~ByProgram() { c_.byProgram_ = was_; }
        ByProgram(const ByProgram&) = delete;
        ByProgram& operator=(const ByProgram&) = delete;

    private:
        Control& c_;
        bool was_;
    };
    bool byProgram_ = false;

    ControlForm& form_;
    Kind kind_;
    std::string name_;
    int index_;
    Control* container_;
    HWND hwnd_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    std::string toolTip_;
    int32_t backColor_ = kDefaultColour, foreColor_ = kDefaultColour;
    FontSpec font_;
    int checkValue_ = 0;
    int min_ = 0, max_ = 10, sliderValue_ = 0;
    int borderStyle_ = 1;
    bool focusMark_ = false;
    unsigned style_ = 0;
    win::Bitmap picture_;
    SIZE pictureSize_{0, 0};
    WNDPROC nativeProc_ = nullptr;  // the native control's own window procedure, under our subclass
    static LRESULT CALLBACK frameProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK imageProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK nativeProc(HWND, UINT, WPARAM, LPARAM);
    void paintFrame(HDC dc);
    void paintImage(HDC dc);
};

// Where one control goes when a whole form is laid out again at once (corner resizing).
struct ControlPlacement {
    Control* control = nullptr;
    int left = 0, top = 0, width = 0;
    bool setHeight = true;  // false: the control keeps its height (a combo box's follows its font)
    int height = 0;
    bool setFont = false;
    float fontSize = 0;
};

// A form that owns controls. Colours go through the colour messages with brushes the form owns; fonts
// are shared per face, size and style and freed with the form; one tooltip window serves every control.
class ControlForm : public Form {
public:
    ControlForm(const std::string& caption, DWORD style, DWORD exStyle);
    ~ControlForm() override;

    Control& add(Kind kind, const std::string& name, int index, Control* container, int left, int top, int width,
                 int height, const std::string& caption, unsigned style = 0);
    void build(const ControlRow* rows, size_t count);

    // Many controls changed at once (a font, a shade, the whole fill at load): while one lives, each
    // control only records its change, and the window repaints once when the last one ends.
    class Batch {
    public:
        explicit Batch(ControlForm& form) : form_(form) { ++form_.batchDepth_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ControlForm& form_;
    };
    bool batching() const { return batchDepth_ > 0; }

    // Null when there is no such control.
    Control* find(const std::string& name, int index = -1) const;
    // The control, or error 91 (object not set) when there is none: a misspelt name in a handler table shows.
    Control& at(const std::string& name, int index = -1) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    void forEach(Kind kind, const std::function<void(Control&)>& f) const;


    // Client size in twips (the form's ScaleWidth and ScaleHeight).
    int scaleWidth() const;
    int scaleHeight() const;
    // Sets the outer height so that the client area is this many twips high.
    void setClientHeight(int twips);

    int32_t backColor() const { return backColor_; }
    void setBackColor(int32_t colour);

    // Moves, sizes and re-fonts many controls as one change: the moves of each container's children go
    // in one deferred batch, nothing repaints in between, and the window repaints once at the end.
    void placeControls(const std::vector<ControlPlacement>& placements);

    HFONT fontFor(const FontSpec& wanted);
    // The average character width and the character height of a font at the form's scale.
    FontUnits fontUnits(const FontSpec& font);
    // The font the form's text is shown in (the form's own Font): what its layout is measured in.
    const FontSpec& textFont() const { return textFont_; }
    void setTextFont(const FontSpec& font) { textFont_ = font; }
    HBRUSH brushFor(int32_t colour);  // kDefaultColour: the button face
    size_t fontCount() const { return fonts_.size(); }
    size_t brushCount() const { return brushes_.size(); }
    HWND toolTipWindow() const { return tip_.get(); }

    // The control that pressed the mouse and keeps it until release, even when it hides itself.
    void capture(Control* c);


    // A close request from the title bar's X, Alt+F4 or Escape.
    std::function<void()> onClose;
    // A key pressed anywhere in the form, before its controls and the dialog keys see it (the form's
    // key preview): the virtual key and the shift mask (1 Shift, 2 Ctrl, 4 Alt). True when the form
    // used the key; then neither the key nor its release goes any further.
    std::function<bool(int keyCode, int shift)> onKeyDown;
    std::function<void(int button, int shift, float x, float y)> onMouseDown, onMouseMove;

protected:
    // The title bar's X, Alt+F4 and the taskbar's Close mean what onClose says, like Escape.
    void closeRequested() override {
        if (onClose) onClose();
        else Form::closeRequested();
    }

    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;
    // The same twips at the new DPI: every font made again for it and every control placed again, in
    // one change, before the window takes the suggested rectangle.
    void dpiChanged(int was, const RECT& suggested) override;
    // Where the keyboard lands when the window itself gets the focus: its first control.
    virtual HWND firstFocus() { return GetNextDlgTabItem(hwnd(), nullptr, FALSE); }

    // A window destroyed from outside takes the controls' windows and the tooltip with it; the form
    // keeps what they showed, and the window built next gets all of it back.
    void windowDestroying() override;
    void windowLost() override;
    void windowBuilt() override;

private:
    friend class Control;
    friend bool preTranslateFormMessage(MSG& msg);
    void fitOutWindow();
    Control* byWindow(HWND h) const;
    LRESULT colour(HDC dc, HWND h, bool edit);
    void addTool(Control& c);
    void removeTool(Control& c);

    std::vector<std::unique_ptr<Control>> controls_;
    std::unordered_map<std::string, Control*> byKey_;
    std::unordered_map<HWND, Control*> byHwnd_;
    // Keyed by face, pixel height, weight and italic: one font per distinct look.
    std::map<std::tuple<std::string, int, bool, bool>, win::Font> fonts_;
    std::map<int32_t, win::Brush> brushes_;
    win::Window tip_;  // owned by the form's window, and destroyed with it
    // What only the controls' windows held, kept while a window destroyed from outside is rebuilt.
    struct KeptControl {
        std::string caption;
        std::vector<std::string> items;  // a combo box's list
        int listIndex = -1;
    };
    std::vector<KeptControl> kept_;
    int batchDepth_ = 0;
    int32_t backColor_ = kDefaultColour;
    FontSpec textFont_;
    // Where text is measured: one context for the form's life, not one borrowed per control.
    win::Owned<HDC, win::DeleteMemoryDC> measuring_;
    HDC measuringDC();
    Control* captured_ = nullptr;
    int nextId_ = 1000;
    WPARAM usedKey_ = 0;  // the key onKeyDown used, until its release
    HWND lastFocus_ = nullptr;
};

// Hands a message to the dialog keyboard handling of every live control form (Tab, mnemonics, Escape,
// arrows). True when it was used there. The message loop calls it before translating.
bool preTranslateFormMessage(MSG& msg);

}  // namespace forms
