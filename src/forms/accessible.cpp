/*
 * Gives screen readers MSAA objects for the toolkit's windows, each wrapping the system's standard
 * client object and overriding the answers the standard one cannot know. A WM_GETOBJECT for a
 * control reaches answerGetObject, and one for a tab list reaches TabList::proc; both get the
 * standard object, wrap it in a new Proxy subclass and give it away through handOver.
 * ControlObject keeps the control's pointer but checks the window handle before each use.
 * TabListObject finds its TabList through the window's GWLP_USERDATA, which the TabList sets after
 * creating its window and clears before destroying it. While either lookup fails, every answer is
 * the standard object's.
 */
#include "forms/accessible.h"

#include "forms/access_names.h"
#include "forms/controls.h"
#include "util/on_demand.h"
#include "util/shell.h"
#include "util/wide.h"
#include "window/edge.h"
#include "window/loop.h"

#include <oleacc.h>

#include <string>

namespace forms {

namespace {

// Roles, states and child ids all travel as VT_I4; only vt and lVal are set.
VARIANT longVariant(long v) {
    VARIANT r;
    r.vt = VT_I4;
    r.lVal = v;
    return r;
}

// Empty text gives a null BSTR and S_FALSE, and so does a failed allocation; otherwise the reader
// receives and owns the new string.
HRESULT answerText(const std::string& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = text.empty() ? nullptr : orvelle::sysAllocStringOnDemand(orvelle::toWide(text).c_str());
    return *out ? S_OK : S_FALSE;
}

// CHILDID_SELF asks about the object itself; any other VT_I4 names a child, which for a tab list
// is a 1-based tab position.
bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// An object that answers as the system's standard object of a window, except where a subclass knows
// better. It holds the window, never the control: a reader may keep it after the window is gone.
class Proxy : public IAccessible {
public:
    // Takes over the caller's reference to `standard` and releases it when destroyed. The count
    // starts at 1 for the creator, who gives that reference away in handOver.
    Proxy(HWND hwnd, IAccessible* standard) : hwnd_(hwnd), std_(standard) {}
    virtual ~Proxy() { std_->Release(); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return std_->QueryInterface(riid, out);  // the window it stands for, its children to enumerate
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    // At zero the object deletes itself, and its destructor then releases the standard object.
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }
    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return std_->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return std_->GetTypeInfo(i, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override {
        return std_->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e,
                                     UINT* a) override {
        return std_->Invoke(d, r, l, f, p, v, e, a);
    }
    // IAccessible: the standard object's answers, unless overridden.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return std_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return std_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** p) override { return std_->get_accChild(c, p); }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT c, BSTR* s) override { return std_->get_accName(c, s); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* s) override { return std_->get_accValue(c, s); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT c, BSTR* s) override {
        return std_->get_accDescription(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT c, VARIANT* r) override { return std_->get_accRole(c, r); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* r) override { return std_->get_accState(c, r); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* s) override { return std_->get_accHelp(c, s); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override {
        return std_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* s) override {
        return std_->get_accKeyboardShortcut(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* r) override { return std_->get_accFocus(r); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* r) override { return std_->get_accSelection(r); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* s) override {
        return std_->get_accDefaultAction(c, s);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override { return std_->accSelect(f, c); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override {
        return std_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT s, VARIANT* r) override {
        return std_->accNavigate(d, s, r);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* r) override { return std_->accHitTest(x, y, r); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override { return std_->accDoDefaultAction(c); }
    // Names come from the toolkit's own facts, so a reader cannot set one, not even through the
    // standard object.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR s) override { return std_->put_accValue(c, s); }

protected:
    // May outlive its window, so subclasses check it with IsWindow before trusting anything
    // reached through it.
    HWND hwnd_;
    IAccessible* std_;

private:
    ULONG refs_ = 1;
};

// Hands a new object to the reader that asked; the reader's reference is the only one left.
LRESULT handOver(Proxy* object, WPARAM wp) {
    // The object crosses to the reader's process through COM, which this thread may not have started
    // yet.
    orvelle::useCom();
    // On success LresultFromObject returns a positive value and holds a reference of its own, so
    // dropping the creator's reference leaves the reader's as the only one. A failure is a
    // negative HRESULT, which becomes 0, meaning no object.
    const LRESULT r = orvelle::lresultFromObjectOnDemand(IID_IAccessible, wp, object);
    object->Release();
    return r > 0 ? r : 0;
}

// Null when the standard object cannot be created; callers then answer 0, so the system answers in
// their place.
IAccessible* standardObject(HWND hwnd) {
    void* standard = nullptr;
    if (FAILED(orvelle::createStdAccessibleObjectOnDemand(hwnd, OBJID_CLIENT, IID_IAccessible, &standard)))
        return nullptr;
    return static_cast<IAccessible*>(standard);
}

// Every Kind in the table has a case; the client role is reached only by a value outside the enum.
long roleOf(Kind kind) {
    switch (kind) {
    case Kind::Button: return ROLE_SYSTEM_PUSHBUTTON;
    case Kind::CheckBox: return ROLE_SYSTEM_CHECKBUTTON;
    case Kind::ComboBox: return ROLE_SYSTEM_COMBOBOX;
    case Kind::TextBox: return ROLE_SYSTEM_TEXT;
    case Kind::Label: return ROLE_SYSTEM_STATICTEXT;
    case Kind::Frame: return ROLE_SYSTEM_GROUPING;
    case Kind::Image: return ROLE_SYSTEM_GRAPHIC;
    case Kind::Slider: return ROLE_SYSTEM_SLIDER;
    }
    return ROLE_SYSTEM_CLIENT;
}

// The object of one control.
class ControlObject : public Proxy {
public:
    ControlObject(Control& c, IAccessible* standard) : Proxy(c.hwnd(), standard), control_(&c) {}

    // Only the control itself is renamed; children such as a list's items keep the standard names.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        const Control* c = control();
        if (!c || !isSelf(child)) return Proxy::get_accName(child, out);
        return answerText(accessibleNameOf(*c), out);
    }
    // With no tooltip the standard description stands rather than an empty one.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        const Control* c = control();
        if (!c || !isSelf(child) || c->toolTipText().empty()) return Proxy::get_accDescription(child, out);
        return answerText(c->toolTipText(), out);
    }
    // Only a slider's value is given here, as its decimal position (position 42 gives "42"); edits
    // and lists keep the standard value.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        const Control* c = control();
        if (!c || !isSelf(child) || c->holds() != Holds::position) return Proxy::get_accValue(child, out);
        return answerText(std::to_string(c->value()), out);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        const Control* c = control();
        if (!c || !isSelf(child)) return Proxy::get_accRole(child, out);
        *out = longVariant(roleOf(c->kind()));
        return S_OK;
    }
    // Starts from the standard state and adds bits, so a failed standard call is passed on
    // unchanged. A check box holding 1 gains CHECKED, one holding 2 gains MIXED, and one holding 0
    // gains nothing.
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        const HRESULT hr = Proxy::get_accState(child, out);
        const Control* c = control();
        if (!c || !isSelf(child) || FAILED(hr)) return hr;
        long state = out->vt == VT_I4 ? out->lVal : 0;
        // Hidden with its page, or drawn only: either way nothing a reader should read out.
        if (!IsWindowVisible(hwnd_) || c->access.decorative) state |= STATE_SYSTEM_INVISIBLE;
        if (c->holds() == Holds::check)
            state |= c->value() == 1 ? STATE_SYSTEM_CHECKED : c->value() == 2 ? STATE_SYSTEM_MIXED : 0;
        if (c->kind() == Kind::Label) state |= STATE_SYSTEM_READONLY;
        *out = longVariant(state);
        return S_OK;
    }

private:
    // The control, while its window lives and is still its own.
    const Control* control() const {
        // Null once the window is gone, or when the control now owns a different window, for
        // instance after it was built again.
        if (!IsWindow(hwnd_) || control_->hwnd() != hwnd_) return nullptr;
        return control_;
    }
    // Valid while hwnd_ is: the control destroys its window before it goes. Wrong only if the handle
    // were used again for another of our controls while a reader held this object.
    Control* control_;
};

}  // namespace

// The first source that applies wins: explicit words, then the label's caption with its access key
// ampersand and trailing colon removed ("&Name:" gives "Name"), then nothing for kinds holding a
// value, and last the control's own caption.
std::string accessibleNameOf(const Control& c) {
    if (!c.access.name.empty()) return c.access.name;
    if (c.access.label) return accessibleName(c.access.label->caption());
    // What it holds is no name: a box or a list named by no label says nothing rather than its value.
    if (c.holds() == Holds::text || c.holds() == Holds::list || c.holds() == Holds::position) return "";
    return accessibleName(c.caption());
}

LRESULT answerGetObject(Control& c, WPARAM wp, LPARAM lp) {
    // Only the client object is replaced; the window, menus and scroll bars stay the system's.
    if (LONG(lp) != OBJID_CLIENT) return 0;
    IAccessible* standard = standardObject(c.hwnd());
    return standard ? handOver(new ControlObject(c, standard), wp) : 0;
}

// ---- the tab list --------------------------------------------------------------------------------------

class TabListObject : public Proxy {
public:
    // Holds no TabList pointer: each answer looks the list up again, so one destroyed meanwhile
    // falls back to the standard answers.
    TabListObject(HWND hwnd, IAccessible* standard) : Proxy(hwnd, standard) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override {
        const TabList* t = list();
        if (!t) return Proxy::get_accChildCount(n);
        *n = long(t->tabs_.size());
        return S_OK;
    }
    // S_FALSE with a null object tells the reader that a tab is no object of its own, to be asked
    // about by its child id on this object; an id beyond the tabs is E_INVALIDARG.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        if (!list() || isSelf(child)) return Proxy::get_accChild(child, out);
        *out = nullptr;
        return tab(child) ? S_FALSE : E_INVALIDARG;  // the tabs are simple elements
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        const TabList* t = list();
        if (!t) return Proxy::get_accName(child, out);
        if (isSelf(child)) return answerText(t->name_, out);
        const TabList::Tab* tb = tab(child);
        return tb ? answerText(tb->caption, out) : E_INVALIDARG;
    }
    // For the list itself, or an id that is no tab, the standard description answers.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        const TabList::Tab* tb = tab(child);
        if (!tb) return Proxy::get_accDescription(child, out);
        return answerText(tb->described ? tb->described->toolTipText() : "", out);
    }
    // Tabs have no value: empty text, so null and S_FALSE.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        if (tab(child)) return answerText("", out);
        return Proxy::get_accValue(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        if (!list()) return Proxy::get_accRole(child, out);
        if (!isSelf(child) && !tab(child)) return E_INVALIDARG;
        *out = longVariant(isSelf(child) ? ROLE_SYSTEM_PAGETABLIST : ROLE_SYSTEM_PAGETAB);
        return S_OK;
    }
    // Child id i is the tab at position i - 1: with tab 2 shown, id 3 is selected, and focused as
    // well while the list window has the focus.
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        const TabList* t = list();
        if (!t) return Proxy::get_accState(child, out);
        const bool focused = GetFocus() == hwnd_;
        long state = 0;
        if (isSelf(child)) {
            state = STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0);
            if (!IsWindowVisible(hwnd_)) state |= STATE_SYSTEM_INVISIBLE;
        } else if (const TabList::Tab* tb = tab(child)) {
            const bool shown = child.lVal - 1 == t->shownTab();
            state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | (shown ? STATE_SYSTEM_SELECTED : 0) |
                    (shown && focused ? STATE_SYSTEM_FOCUSED : 0);
            // A tab whose frame is hidden is reported invisible.
            if (!IsWindowVisible(tb->frame->hwnd())) state |= STATE_SYSTEM_INVISIBLE;
        } else {
            return E_INVALIDARG;
        }
        *out = longVariant(state);
        return S_OK;
    }
    // Without the focus there is nothing focused: VT_EMPTY and S_FALSE. With no tab shown, -1 + 1
    // gives 0, the list itself.
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
        const TabList* t = list();
        if (!t) return Proxy::get_accFocus(out);
        if (GetFocus() != hwnd_) {
            out->vt = VT_EMPTY;
            return S_FALSE;
        }
        *out = longVariant(t->shownTab() + 1);
        return S_OK;
    }
    // Always a single child id, the shown tab's; like the focus, -1 becomes 0, the list itself.
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
        const TabList* t = list();
        if (!t) return Proxy::get_accSelection(out);
        *out = longVariant(t->shownTab() + 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        if (tab(child)) return answerText("Switch", out);
        return Proxy::get_accDefaultAction(child, out);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        TabList* t = list();
        if (!t || !tab(child)) return Proxy::accDoDefaultAction(child);
        // show_ takes a 0-based position, as a click on the tab would.
        t->show_(child.lVal - 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        TabList* t = list();
        if (!t || !tab(child)) return Proxy::accSelect(flags, child);
        // Both flags may come together; others are ignored yet still answered S_OK.
        if (flags & SELFLAG_TAKEFOCUS) SetFocus(hwnd_);
        if (flags & SELFLAG_TAKESELECTION) t->show_(child.lVal - 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT child) override {
        const TabList* t = list();
        if (!t || (!isSelf(child) && !tab(child))) return Proxy::accLocation(x, y, w, h, child);
        // The list's window has no size, so its place is the union of all its tabs' frames in
        // screen coordinates. Frames at (10,10)-(42,42) and (42,10)-(74,42) give x 10, y 10, w 64,
        // h 32; the empty start rectangle adds nothing.
        RECT r = {0, 0, 0, 0};
        if (isSelf(child)) {
            for (const TabList::Tab& each : t->tabs_) {
                RECT one;
                GetWindowRect(each.frame->hwnd(), &one);
                UnionRect(&r, &r, &one);
            }
        } else {
            GetWindowRect(tab(child)->frame->hwnd(), &r);
        }
        *x = r.left;
        *y = r.top;
        *w = r.right - r.left;
        *h = r.bottom - r.top;
        return S_OK;
    }
    // Child ids run 1..n. From the list only the first and last child are answered here; from a
    // tab, next or right and previous or left. Any other direction leaves `to` at 0, which the
    // range check turns into VT_EMPTY. With three tabs, NEXT from 3 gives 4 and so S_FALSE, and
    // with none, FIRSTCHILD gives 1 > 0 and S_FALSE too.
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
        const TabList* t = list();
        if (!t) return Proxy::accNavigate(direction, start, out);
        const long n = long(t->tabs_.size());
        long to = 0;
        if (isSelf(start)) {
            if (direction == NAVDIR_FIRSTCHILD) to = 1;
            else if (direction == NAVDIR_LASTCHILD) to = n;
            else return Proxy::accNavigate(direction, start, out);
        } else if (tab(start)) {
            if (direction == NAVDIR_NEXT || direction == NAVDIR_RIGHT) to = start.lVal + 1;
            else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_LEFT) to = start.lVal - 1;
        } else {
            return E_INVALIDARG;
        }
        if (to < 1 || to > n) {
            out->vt = VT_EMPTY;
            return S_FALSE;
        }
        *out = longVariant(to);
        return S_OK;
    }
    // Screen coordinates, tested tab by tab in order. PtInRect excludes right and bottom edges, so
    // an edge shared by two tabs belongs to the later one.
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
        const TabList* t = list();
        if (!t) return Proxy::accHitTest(x, y, out);
        const POINT p = {x, y};
        for (size_t i = 0; i < t->tabs_.size(); ++i) {
            RECT r;
            GetWindowRect(t->tabs_[i].frame->hwnd(), &r);
            if (PtInRect(&r, p)) {
                *out = longVariant(long(i) + 1);
                return S_OK;
            }
        }
        out->vt = VT_EMPTY;
        return S_FALSE;
    }

private:
    // Null once the window is gone or after the destructor cleared the pointer.
    TabList* list() const {
        return IsWindow(hwnd_) ? reinterpret_cast<TabList*>(GetWindowLongPtrW(hwnd_, GWLP_USERDATA)) : nullptr;
    }
    // Null for the list itself, a non-integer id, or an id outside 1..number of tabs.
    const TabList::Tab* tab(const VARIANT& child) const {
        const TabList* t = list();
        if (!t || child.vt != VT_I4 || child.lVal < 1 || size_t(child.lVal) > t->tabs_.size()) return nullptr;
        return &t->tabs_[size_t(child.lVal) - 1];
    }
};

namespace {
const wchar_t kTabListClass[] = L"OrvelleTabList";
}

TabList::TabList(std::string name, std::vector<Tab> tabs, std::function<int()> shown, std::function<void(int)> show)
    : name_(std::move(name)), tabs_(std::move(tabs)), shown_(std::move(shown)), show_(std::move(show)) {}

// Clearing the pointer first means the procedure and any object a reader still holds find no list
// from here on.
TabList::~TabList() {
    if (hwnd_ && IsWindow(hwnd_)) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

// The window has no size and takes `name_` as its title, so the standard object can also read that
// name.
void TabList::build(HWND parent, HWND after) {
    win::registerClass(kTabListClass, &win::proc<&TabList::proc>, 0);
    hwnd_ = CreateWindowExW(0, kTabListClass, orvelle::toWide(name_).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                            0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) return;
    // Set only after creation, so messages sent during CreateWindowExW see no list and go to
    // DefWindowProcW.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, LONG_PTR(this));
    // The dialog keys walk the windows in their order: the row comes after its tabs, before the pages.
    SetWindowPos(hwnd_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// -1, no tab shown, when no callback was given.
int TabList::shownTab() const { return shown_ ? shown_() : -1; }

void TabList::markFocus() {
    const bool focused = hwnd_ && GetFocus() == hwnd_;
    const int shown = shownTab();
    // At most one frame shows the mark, the shown tab's and only while the list has the focus; all
    // others are cleared.
    for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i].frame->setFocusMark(focused && int(i) == shown);
}

void TabList::notify(DWORD event) const {
    const int shown = shownTab();
    // The event names the shown tab by its child id, position + 1; with no tab shown nothing is
    // sent.
    if (hwnd_ && shown >= 0) NotifyWinEvent(event, hwnd_, OBJID_CLIENT, shown + 1);
}

void TabList::shownChanged() {
    if (!hwnd_ || !IsWindow(hwnd_)) return;
    markFocus();
    notify(EVENT_OBJECT_SELECTION);
    // Selection is announced on every page change, focus only when the list holds it.
    if (GetFocus() == hwnd_) notify(EVENT_OBJECT_FOCUS);
}

LRESULT CALLBACK TabList::proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* t = reinterpret_cast<TabList*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!t) return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_GETDLGCODE:
        // Asks the dialog handling to leave arrow keys to this window, while Tab still moves on.
        return DLGC_WANTARROWS;
    case WM_KEYDOWN: {
        // With four tabs and the last shown, Right gives -1 and so no change; with no tab shown
        // (-1), Right gives 0 and shows the first. A handled key returns 0 even when the page
        // stays.
        const int last = int(t->tabs_.size()) - 1, shown = t->shownTab();
        int to = -1;
        switch (wp) {
        case VK_LEFT: to = shown > 0 ? shown - 1 : -1; break;
        case VK_RIGHT: to = shown < last ? shown + 1 : -1; break;
        case VK_HOME: to = 0; break;
        case VK_END: to = last; break;
        default: return DefWindowProcW(hwnd, msg, wp, lp);
        }
        if (to >= 0 && to != shown) t->show_(to);
        return 0;
    }
    case WM_SETFOCUS:
        t->markFocus();
        // Readers hear the shown tab, not just the list, get the focus.
        t->notify(EVENT_OBJECT_FOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Only the mark is cleared; losing the focus is announced by whichever window gains it.
        t->markFocus();
        return 0;
    case WM_GETOBJECT:
        // Other object ids, or no standard object, fall through to DefWindowProcW.
        if (LONG(lp) == OBJID_CLIENT)
            if (IAccessible* standard = standardObject(hwnd)) return handOver(new TabListObject(hwnd, standard), wp);
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace forms
