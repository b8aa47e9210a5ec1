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
#include <unordered_map>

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
    auto needs = [this](const Control& c, int wrapTwips) {
        const SIZE px = c.captionSize(wrapTwips > 0 ? twipsToPixels(wrapTwips) : 0);
        return SIZE{pixelsToTwips(px.cx), pixelsToTwips(px.cy)};
    };

    std::unordered_map<const Control*, size_t> indexOf;
    for (size_t i = 0; i < n; ++i) indexOf[controls()[i].get()] = i;
    auto parentOf = [&](size_t i) -> long {
        const Control* container = controls()[i]->container();
        return container ? long(indexOf.at(container)) : -1;
    };
    std::vector<bool> isPage(n, false), isTabCaption(n, false);
    for (const PrefsTab& t : kPrefsTabs) {
        isPage[size_t(t.page)] = true;
        isTabCaption[size_t(t.label)] = true;
    }
    std::vector<TwipsRect> box(n);
    auto at = [&](PrefsControl c) -> TwipsRect& { return box[size_t(c)]; };
    // Laid out with `extra` twips more across the pages; what the pages' contents need beyond that.
    auto layBoxes = [&](int extra) {
        for (size_t i = 0; i < n; ++i) {
            const forms::ControlRow& row = kPrefsControls[i];
            box[i] = forms::scaledRect(row.left, row.top, row.width, row.height, scale);
        }

        // The tab row: each tab as wide as its caption needs, the ones after it moved along, and the room
        // the pages need beyond the tab row shared among the tabs.
        const int rowToPage = at(kPrefsTabs[0].page).top - at(kPrefsTabs[0].buttonFrame).bottom();
        int shift = 0, rowBottom = 0;
        for (size_t tab = 0; tab < std::size(kPrefsTabs); ++tab) {
            const PrefsTab& t = kPrefsTabs[tab];
            TwipsRect& frame = at(t.buttonFrame);
            TwipsRect& caption = at(t.label);
            const int inset = caption.left;
            const SIZE need = needs(ctl(t.label), 0);
            frame.left += shift;
            const int share = int(extra * (tab + 1) / std::size(kPrefsTabs) - extra * tab / std::size(kPrefsTabs));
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
        // The pages stand below the tab row, however tall its captions made it.
        for (const PrefsTab& t : kPrefsTabs) at(t.page).top = std::max(at(t.page).top, rowBottom + rowToPage);
        const int tabRowEnd = at(kPrefsTabs[std::size(kPrefsTabs) - 1].buttonFrame).right();
        lockedWidth_ = forms::scaledX(kPrefsLockedWidth, scale) + shift;

        // Frames that reach across their container keep their margin to its right edge, as the pages do
        // to the tab row's end.
        for (size_t i = 0; i < n; ++i) {
            if (controls()[i]->kind() != Kind::Frame) continue;
            const long p = parentOf(i);
            if (p < 0) {
                if (isPage[i]) box[i].width = tabRowEnd - box[i].left;
                continue;
            }
            // Reaching across: from its container's left part to within a few pixels of its right edge.
            const forms::ControlRow& row = kPrefsControls[i];
            const forms::ControlRow& container = kPrefsControls[p];
            if (row.left < container.width / 4 && row.left + row.width >= container.width - 16 * 15)
                box[i].width = box[p].width - box[i].left -
                               (forms::scaledX(container.width, scale) - forms::scaledX(row.left + row.width, scale));
        }

        // Every caption the room its text needs.
        const std::vector<TwipsRect> designBox = box;
        for (size_t i = 0; i < n; ++i) {
            Control& c = *controls()[i];
            const forms::ControlRow& row = kPrefsControls[i];
            TwipsRect& r = box[i];
            switch (c.kind()) {
            case Kind::Label: {
                if (isTabCaption[i] || c.caption().empty()) break;  // the tab captions are the tab row's
                const bool wraps = wrapsText(row);
                const SIZE need = needs(c, wraps ? r.width : 0);
                widenTo(r, int(need.cx), row.style);
                r.height = std::max(r.height, int(need.cy));
                break;
            }
            case Kind::CheckBox:
            case Kind::Button: {
                const SIZE need = needs(c, c.kind() == Kind::CheckBox ? r.width : 0);
                r.width = std::max(r.width, int(need.cx));
                r.height = std::max(r.height, int(need.cy));
                break;
            }
            default: break;
            }
        }

        // What grew to its right pushes along what shares its line; then, grown, a control still stays
        // inside what holds it. What grew downward pushes down what stands below it. Both in every frame
        // from the innermost out: a frame that grew is a control that grew in the frame holding it.
        int pageOverflow = 0;
        for (size_t k = n; k-- > 0;) {
            if (controls()[k]->kind() != Kind::Frame) continue;
            std::vector<size_t> members;
            for (size_t i = k + 1; i < n; ++i)
                if (parentOf(i) == long(k)) members.push_back(i);
            if (members.empty()) continue;
            auto sameLine = [&](size_t a, size_t b) {
                return designBox[a].top < designBox[b].bottom() && designBox[b].top < designBox[a].bottom();
            };
            std::vector<FlowBox> across, down;
            for (const size_t i : members) {
                const TwipsRect& d = designBox[i];
                // A caption grown leftward (right-aligned or centred) takes only the room free on its left,
                // up to what stands before it on its line or the frame's edge; beyond that it grows to the
                // right and pushes along what follows.
                int freeFrom = 0;
                for (const size_t j : members)
                    if (j != i && sameLine(i, j) && designBox[j].right() <= d.left)
                        freeFrom = std::max(freeFrom, designBox[j].right());
                if (box[i].left < freeFrom) box[i].left = freeFrom;
                const int reach = box[i].right() - d.left;
                across.push_back({d.left, d.width, reach, d.top, d.bottom()});
                down.push_back({d.top, d.height, box[i].height});
            }
            int growth = 0;
            const std::vector<int> lefts = flowDown(across, growth, true);
            const std::vector<int> tops = flowDown(down, growth);
            // What the flow pushed beyond the frame's right edge: a frame inside a page grows by it (and
            // pushes in its page in turn), a page asks the layout for that much more room.
            int overflow = 0;
            for (size_t m = 0; m < members.size(); ++m)
                overflow = std::max(overflow, box[members[m]].right() + lefts[m] - designBox[members[m]].left - box[k].width);
            if (overflow > 0) {
                if (parentOf(k) < 0) pageOverflow = std::max(pageOverflow, overflow);
                else box[k].width += overflow;
            }
            for (size_t m = 0; m < members.size(); ++m) {
                TwipsRect& r = box[members[m]];
                r.left += lefts[m] - designBox[members[m]].left;
                r.left = std::max(0, std::min(r.left, box[k].width - r.width));
                r.width = std::min(r.width, box[k].width - r.left);
                r.top = tops[m];
            }
            box[k].height += growth;
        }
        return pageOverflow;
    };
    // A line that cannot fit its page at the design width (a larger font on a crowded line) widens
    // every page, once: nothing a wider page holds needs more width than at the narrower one.
    const int overflow = layBoxes(0);
    if (overflow > 0) layBoxes(overflow);

    // While corner resizing, every page as tall as the tallest, so they share one window.
    int tallest = 0;
    for (const PrefsTab& t : kPrefsTabs) tallest = std::max(tallest, at(t.page).height);
    if (prefsResizingEnabled_)
        for (const PrefsTab& t : kPrefsTabs) at(t.page).height = tallest;

    // The command row below the page shown: Help at the gutter, Close at the pages' right edge and Save
    // beside it.
    const PrefsTab* shown = &kPrefsTabs[0];
    for (const PrefsTab& t : kPrefsTabs)
        if (ctl(t.page).visible()) shown = &t;
    const TwipsRect& page = at(shown->page);
    TwipsRect& cancel = at(C::btnCancel);
    TwipsRect& save = at(C::btnSave);
    cancel.left = page.right() - cancel.width;
    const int gap = forms::scaledX(prefsLayout::saveCancelGap, scale);
    save.left = cancel.left - gap - save.width;
    pageToButtons_ = forms::scaledY(prefsLayout::pageToButtons, scale);
    belowButtons_ = forms::scaledY(prefsLayout::belowButtons, scale);
    for (const PrefsControl c : {C::btnSave, C::btnCancel, C::btnHelp, C::lblAsterix, C::chkEnableResizing})
        at(c).top = page.bottom() + pageToButtons_;
    // The note stands after Help, however wide its caption made it, and wraps where the room before
    // Save cannot hold its line; the window grows to it.
    for (const PrefsControl c : {C::lblAsterix, C::chkEnableResizing}) {
        TwipsRect& note = at(c);
        note.left = std::max(note.left, at(C::btnHelp).right() + gap);
        const int room = save.left - gap - note.left;
        if (note.width <= room || room <= 0) continue;
        note.width = room;
        note.height = std::max(note.height, int(needs(ctl(c), room).cy));
    }

    // The cover lies over the About text's scroll bar, inside the text box's right edge, as wide as the
    // bar (which follows the display scale, not the font) and its edge.
    TwipsRect& cover = at(C::fraScrollbarCover);
    const TwipsRect& text = at(C::txtAboutText);
    const int bar = MulDiv(GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE), dpi(), win::logicalDpi());
    cover.width = pixelsToTwips(bar);
    cover.left = text.right() - cover.width;
    cover.top = text.top;
    cover.height = text.height;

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
