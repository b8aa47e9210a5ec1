// The preferences window laid out in units of its font: every control's design rectangle scaled by
// the chosen font, the display scale and the corner size through one function, then every caption given
// the room its text needs (the tab row widened for its widest caption, one-line labels grown to their
// text, descriptions grown to their wrapped text with what stands below them moved down), the pages as
// tall as their contents, and the command row and the window around them.
#include "prefs/planetPrefs.h"

#include "prefs/layout_rules.h"
#include "prefs/prefs_table.h"
#include "settings/settings.h"
#include "util/errors.h"
#include "window/dpi.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvelle {

using C = PrefsControl;
using forms::Control;
using forms::Kind;
using forms::TwipsRect;

namespace {

constexpr ModuleOf where{ModuleKind::Form, "planetPrefs"};

// The font the design layout was drawn for: the window's font while the settings hold their defaults.
forms::FontSpec designFont() {
    forms::FontSpec font;
    font.face = settingKey(&Settings::prefsFont).defaultValue;
    font.size = float(std::atoi(settingKey(&Settings::prefsFontSize).defaultValue));
    return font;
}

// A label drawn for one line of the design font grows along its line, as an AutoSize label does; a
// taller one is a description that wraps, and grows downward.
constexpr int kDesignLineTwips = 13 * 15;
bool wrapsText(const forms::ControlRow& row) { return row.height >= 2 * kDesignLineTwips; }

// A label's box widened to its text, from the side its text is aligned to.
void widenTo(TwipsRect& r, int width, unsigned style) {
    if (width <= r.width) return;
    const int more = width - r.width;
    if (style & forms::styleRightAlign) r.left -= more;
    else if (style & forms::styleCentre) r.left -= more / 2;
    r.width = width;
}

// What a caption needs in its font, in twips: one line (a wrap width of 0) or wrapped at a width.
using Measure = std::function<SIZE(const Control&, int wrapTwips)>;

// One laying out of the window's boxes in twips, from the design table: scaled, every caption given its
// room, the frames' contents flowed; then handed to the controls in one batch.
class LayoutPass {
public:
    LayoutPass(const std::vector<std::unique_ptr<Control>>& controls, const forms::LayoutScale& scale,
               Measure needs)
        : controls_(controls), scale_(scale), needs_(std::move(needs)), n_(kPrefsControlCount), box_(n_),
          parent_(n_, -1), isPage_(n_, false), isTabCaption_(n_, false) {
        std::unordered_map<const Control*, long> indexOf;
        for (size_t i = 0; i < n_; ++i) indexOf[controls_[i].get()] = long(i);
        for (size_t i = 0; i < n_; ++i)
            if (const Control* container = controls_[i]->container()) parent_[i] = indexOf.at(container);
        for (const PrefsTab& t : kPrefsTabs) {
            isPage_[size_t(t.page)] = true;
            isTabCaption_[size_t(t.label)] = true;
        }
    }

    // Every box laid out with `extra` twips more across the pages; what the pages' contents still need
    // beyond their width.
    int layBoxes(int extra) {
        for (size_t i = 0; i < n_; ++i) {
            const forms::ControlRow& row = kPrefsControls[i];
            box_[i] = forms::scaledRect(row.left, row.top, row.width, row.height, scale_);
        }
        stretchFrames(layTabRow(extra));
        designBox_ = box_;
        growCaptions();
        int pageOverflow = 0;
        // From the innermost frame out: a frame that grew is a control that grew in the frame holding it.
        for (size_t k = n_; k-- > 0;) {
            if (controls_[k]->kind() != Kind::Frame) continue;
            pageOverflow = std::max(pageOverflow, flowFrame(k));
        }
        return pageOverflow;
    }

    // While corner resizing, every page as tall as the tallest, so they share one window.
    void equalPageHeights() {
        int tallest = 0;
        for (const PrefsTab& t : kPrefsTabs) tallest = std::max(tallest, at(t.page).height);
        for (const PrefsTab& t : kPrefsTabs) at(t.page).height = tallest;
    }

    // The command row below the page shown: Help at the gutter, Close at the pages' right edge and Save
    // beside it, the note after Help, wrapped where the room before Save cannot hold its line.
    void placeCommandRow(const PrefsTab& shown, int pageToButtons) {
        const TwipsRect& page = at(shown.page);
        TwipsRect& cancel = at(C::btnCancel);
        TwipsRect& save = at(C::btnSave);
        const int gap = forms::scaledX(prefsLayout::saveCancelGap, scale_);
        cancel.left = page.right() - cancel.width;
        save.left = cancel.left - gap - save.width;
        for (const PrefsControl c : kCommandRow)
            at(c).top = page.bottom() + pageToButtons;
        for (const PrefsControl c : {C::lblAsterix, C::chkEnableResizing}) {
            TwipsRect& note = at(c);
            note.left = std::max(note.left, at(C::btnHelp).right() + gap);
            const int room = save.left - gap - note.left;
            if (note.width <= room || room <= 0) continue;
            note.width = room;
            note.height = std::max(note.height, int(needs_(*controls_[size_t(c)], room).cy));
        }
    }

    // The cover lies over the About text's scroll bar, inside the text box's right edge, as wide as the
    // bar, which follows the display scale, not the font.
    void coverScrollBar(int barTwips) {
        TwipsRect& cover = at(C::fraScrollbarCover);
        const TwipsRect& text = at(C::txtAboutText);
        cover.width = barTwips;
        cover.left = text.right() - cover.width;
        cover.top = text.top;
        cover.height = text.height;
    }

    TwipsRect& at(PrefsControl c) { return box_[size_t(c)]; }
    const std::vector<TwipsRect>& boxes() const { return box_; }
    int lockedWidth() const { return lockedWidth_; }

private:
    // Each tab as wide as its caption needs, the ones after it moved along, and the room the pages need
    // beyond the tab row shared among the tabs; the pages below the row, however tall its captions.
    // Where the row ends.
    int layTabRow(int extra) {
        const size_t tabs = std::size(kPrefsTabs);
        const int rowToPage = at(kPrefsTabs[0].page).top - at(kPrefsTabs[0].buttonFrame).bottom();
        int shift = 0, rowBottom = 0;
        for (size_t tab = 0; tab < tabs; ++tab) {
            const PrefsTab& t = kPrefsTabs[tab];
            TwipsRect& frame = at(t.buttonFrame);
            TwipsRect& caption = at(t.label);
            const int inset = caption.left;
            const SIZE need = needs_(*controls_[size_t(t.label)], 0);
            frame.left += shift;
            const int share = int(extra * (tab + 1) / tabs - extra * tab / tabs);
            const int width = std::max(frame.width, int(need.cx) + 2 * inset) + share;
            if (width != frame.width) {
                shift += width - frame.width;
                frame.width = width;
                caption.width = width - 2 * inset;
                for (const PrefsControl image : {t.image, t.imageClicked}) at(image).left = (width - at(image).width) / 2;
            }
            caption.height = std::max(caption.height, int(need.cy));
            frame.height = std::max(frame.height, caption.bottom());
            rowBottom = std::max(rowBottom, frame.bottom());
            // The pictures stay square in a font whose characters are not the design's shape.
            for (const PrefsControl image : {t.image, t.imageClicked}) {
                TwipsRect& picture = at(image);
                const int side = std::min(picture.width, picture.height);
                picture.left += (picture.width - side) / 2;
                picture.width = picture.height = side;
            }
        }
        for (const PrefsTab& t : kPrefsTabs) at(t.page).top = std::max(at(t.page).top, rowBottom + rowToPage);
        lockedWidth_ = forms::scaledX(kPrefsLockedWidth, scale_) + shift;
        return at(kPrefsTabs[tabs - 1].buttonFrame).right();
    }

    // The pages end where the tab row ends; frames that reach across their container keep their margin
    // to its right edge.
    void stretchFrames(int tabRowEnd) {
        for (size_t i = 0; i < n_; ++i) {
            if (controls_[i]->kind() != Kind::Frame) continue;
            const long p = parent_[i];
            if (p < 0) {
                if (isPage_[i]) box_[i].width = tabRowEnd - box_[i].left;
                continue;
            }
            // Reaching across: from its container's left part to within a few pixels of its right edge.
            const forms::ControlRow& row = kPrefsControls[i];
            const forms::ControlRow& container = kPrefsControls[size_t(p)];
            if (row.left < container.width / 4 && row.left + row.width >= container.width - 16 * 15)
                box_[i].width = box_[size_t(p)].width - box_[i].left -
                                (forms::scaledX(container.width, scale_) - forms::scaledX(row.left + row.width, scale_));
        }
    }

    // Every caption the room its text needs.
    void growCaptions() {
        for (size_t i = 0; i < n_; ++i) {
            const Control& c = *controls_[i];
            const forms::ControlRow& row = kPrefsControls[i];
            TwipsRect& r = box_[i];
            switch (c.kind()) {
            case Kind::Label: {
                if (isTabCaption_[i] || c.caption().empty()) break;  // the tab captions are the tab row's
                const SIZE need = needs_(c, wrapsText(row) ? r.width : 0);
                widenTo(r, int(need.cx), row.style);
                r.height = std::max(r.height, int(need.cy));
                break;
            }
            case Kind::CheckBox:
            case Kind::Button: {
                const SIZE need = needs_(c, c.kind() == Kind::CheckBox ? r.width : 0);
                r.width = std::max(r.width, int(need.cx));
                r.height = std::max(r.height, int(need.cy));
                break;
            }
            default: break;
            }
        }
    }

    bool sameLine(size_t a, size_t b) const {
        return designBox_[a].top < designBox_[b].bottom() && designBox_[b].top < designBox_[a].bottom();
    }

    // What grew to its right in frame `k` pushes along what shares its line, what grew downward pushes
    // down what stands below it; grown, a control still stays inside the frame, which grows downward with
    // its contents. How far the flow pushed beyond a page's right edge.
    int flowFrame(size_t k) {
        std::vector<size_t> members;
        for (size_t i = k + 1; i < n_; ++i)
            if (parent_[i] == long(k)) members.push_back(i);
        if (members.empty()) return 0;
        std::vector<FlowBox> across, down;
        for (const size_t i : members) {
            const TwipsRect& d = designBox_[i];
            // A caption grown leftward (right-aligned or centred) takes only the room free on its left,
            // up to what stands before it on its line or the frame's edge; beyond that it grows to the
            // right and pushes along what follows.
            int freeFrom = 0;
            for (const size_t j : members)
                if (j != i && sameLine(i, j) && designBox_[j].right() <= d.left)
                    freeFrom = std::max(freeFrom, designBox_[j].right());
            box_[i].left = std::max(box_[i].left, freeFrom);
            across.push_back({d.left, d.width, box_[i].right() - d.left, d.top, d.bottom()});
            down.push_back({d.top, d.height, box_[i].height});
        }
        int growth = 0;
        const std::vector<int> lefts = flowDown(across, growth, true);
        const std::vector<int> tops = flowDown(down, growth);
        TwipsRect& frame = box_[k];
        int overflow = 0;
        for (size_t m = 0; m < members.size(); ++m) {
            box_[members[m]].left += lefts[m] - designBox_[members[m]].left;
            overflow = std::max(overflow, box_[members[m]].right() - frame.width);
        }
        // A frame inside a page grows by it (and pushes in its page in turn); a page cannot.
        if (overflow > 0 && parent_[k] >= 0) {
            frame.width += overflow;
            overflow = 0;
        }
        for (size_t m = 0; m < members.size(); ++m) {
            TwipsRect& r = box_[members[m]];
            r.left = std::max(0, std::min(r.left, frame.width - r.width));
            r.width = std::min(r.width, frame.width - r.left);
            r.top = tops[m];
        }
        frame.height += growth;
        return overflow;
    }

    const std::vector<std::unique_ptr<Control>>& controls_;
    const forms::LayoutScale scale_;
    const Measure needs_;
    const size_t n_;
    std::vector<TwipsRect> box_, designBox_;  // the boxes, and as scaled before any caption grew
    std::vector<long> parent_;                // each control's container, -1 for the form
    std::vector<bool> isPage_, isTabCaption_;
    int lockedWidth_ = 0;
};

}  // namespace

void PlanetPrefs::layOutAt(int dpi) {
    // As Windows tells a window that comes to a display of another scale: the toolkit then makes its
    // fonts and places its controls again at that scale, and the window lays itself out again.
    guarded(where("layOutAt"), [&] {
        RECT r = {};
        GetWindowRect(hwnd(), &r);
        SendMessageW(hwnd(), win::kDpiChangedMessage, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
    });
}

void PlanetPrefs::relayout() {
    guarded(where("relayout"), [this] {
        layOut();
        prefsIconSize_ = shownTabPictureSize();
        setIconImages(menu_.checked(PrefsMenuItem::mnuDark) ? "dark" : "light");
        if (!prefsResizingEnabled_) setSize(fixedWidth(), height());
        for (const PrefsTab& t : kPrefsTabs)
            if (ctl(t.page).visible()) {
                placeCommandRowBelow(ctl(t.page));
                if (!prefsResizingEnabled_) fitWindowToPage();
            }
    });
}

void PlanetPrefs::layOut() {
    const Batch batch(*this);
    const size_t n = kPrefsControlCount;
    // The text at the corner size: each font as recorded when corner resizing began, scaled.
    if (prefsResizingEnabled_ && layout_.recorded())
        for (size_t i = 0; i < n && i < layout_.size(); ++i) {
            Control& c = *controls()[i];
            if (!forms::kindRow(c.kind()).formFont) continue;
            forms::FontSpec font = c.font();
            font.size = layout_.fontSizeAt(i, float(scaleHeight()));
            c.setFont(font);
        }
    const forms::LayoutScale scale{fontUnits(textFont()), fontUnits(designFont()), dpi(), corner_};
    // What a caption needs, measured in pixels, in the twips the layout works in.
    LayoutPass pass(controls(), scale, [this](const Control& c, int wrapTwips) {
        const SIZE px = c.captionSize(wrapTwips > 0 ? twipsToPixels(wrapTwips) : 0);
        return SIZE{pixelsToTwips(px.cx), pixelsToTwips(px.cy)};
    });
    // A line that cannot fit its page at the design width (a larger font on a crowded line) widens
    // every page, once: nothing a wider page holds needs more width than at the narrower one.
    const int overflow = pass.layBoxes(0);
    if (overflow > 0) pass.layBoxes(overflow);
    lockedWidth_ = pass.lockedWidth();
    if (prefsResizingEnabled_) pass.equalPageHeights();

    const PrefsTab* shown = &kPrefsTabs[0];
    for (const PrefsTab& t : kPrefsTabs)
        if (ctl(t.page).visible()) shown = &t;
    pageToButtons_ = forms::scaledY(prefsLayout::pageToButtons, scale);
    belowButtons_ = forms::scaledY(prefsLayout::belowButtons, scale);
    pass.placeCommandRow(*shown, pageToButtons_);
    // The bar and its edge, at the window's scale.
    pass.coverScrollBar(pixelsToTwips(
        MulDiv(GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE), dpi(), win::logicalDpi())));

    const std::vector<TwipsRect>& box = pass.boxes();
    std::vector<forms::ControlPlacement> placements(n);
    for (size_t i = 0; i < n; ++i) {
        forms::ControlPlacement& p = placements[i];
        p.control = controls()[i].get();
        p.left = box[i].left;
        p.top = box[i].top;
        p.width = box[i].width;
        p.setHeight = forms::kindRow(p.control->kind()).scaling != forms::KindScaling::heightFromFont;
        p.height = box[i].height;
    }
    placeControls(placements);
}

}  // namespace orvelle
