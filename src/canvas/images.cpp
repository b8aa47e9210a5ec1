/*
 * Keeps decoded pictures by key as premultiplied 32-bit pixmaps, each with an optional larger copy
 * and one cached copy resized to the size last asked for. At most one picture decodes on a
 * background thread at a time. Every method first calls settle(), which waits for that decode and
 * files its result, so no lookup ever sees a half-filled entry. Also picks a usable font face for
 * a requested name and remembers the choice.
 */
#include "canvas/canvas.h"

#include "util/kernel_handles.h"
#include "util/wide.h"

#include <gdiplus.h>
#include <process.h>

namespace canvas {

// A single list for the process, made on first use.
ImageList& images() {
    static ImageList list;
    return list;
}

// With ImageLockModeUserInputBuf, GDI+ converts the picture into px's own buffer, whose rows are w
// * 4 bytes. On any failure out is left untouched.
static bool decode(const std::string& path, Pixmap& out) {
    std::unique_ptr<Gdiplus::Bitmap> bmp(Gdiplus::Bitmap::FromFile(orvelle::toWide(path).c_str()));
    if (!bmp || bmp->GetLastStatus() != Gdiplus::Ok) return false;
    const int w = int(bmp->GetWidth()), h = int(bmp->GetHeight());
    Pixmap px(w, h);
    Gdiplus::BitmapData data{};
    data.Width = w;
    data.Height = h;
    data.Stride = w * 4;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = px.pixels.data();
    Gdiplus::Rect all(0, 0, w, h);
    if (bmp->LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                      PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
        return false;
    bmp->UnlockBits(&data);
    out = std::move(px);
    return true;
}

// The thread writes pixels and decoded. The owning thread reads them only after waiting on the
// thread handle.
struct ImageList::Decoding {
    std::string key, path;
    Pixmap pixels;
    bool decoded = false;
    orvelle::KernelHandle thread;
};

unsigned __stdcall ImageList::decodeInBackground(void* decoding) {
    auto* d = static_cast<Decoding*>(decoding);
    d->decoded = decode(d->path, d->pixels);
    return 0;
}

// Settling first keeps a single decode in flight. Erasing the key now means lookups find nothing
// until the new picture is filed.
void ImageList::addInBackground(const std::string& key, const std::string& path) {
    settle();
    entries_.erase(key);
    auto d = std::make_unique<Decoding>();
    d->key = key;
    d->path = path;
    const uintptr_t thread = _beginthreadex(nullptr, 0, decodeInBackground, d.get(), 0, nullptr);
    // _beginthreadex returns 0 when no thread could be started, which leaves the handle empty.
    d->thread = orvelle::KernelHandle(reinterpret_cast<HANDLE>(thread));
    // Without a thread the picture is decoded here and now.
    if (!d->thread) {
        add(key, path);
        return;
    }
    decoding_ = std::move(d);
}

// This is const yet it changes decoding_ and entries_. It blocks until the decode ends, and a
// failed decode leaves the key absent.
void ImageList::settle() const {
    if (!decoding_) return;
    WaitForSingleObject(decoding_->thread.get(), INFINITE);
    std::unique_ptr<Decoding> d = std::move(decoding_);
    if (d->decoded) entries_[d->key].original = std::move(d->pixels);
}

ImageList::ImageList() = default;
// Waits so the thread never writes into a freed Decoding.
ImageList::~ImageList() { settle(); }

// Replaces any old entry. If the main file fails to decode, the key is left absent and false is
// returned. A failed larger copy is ignored.
bool ImageList::add(const std::string& key, const std::string& path, const std::string& largerPath) {
    settle();
    entries_.erase(key);
    Pixmap original;
    if (!decode(path, original)) return false;
    Entry& e = entries_[key];
    e.original = std::move(original);
    if (!largerPath.empty()) decode(largerPath, e.larger);
    return true;
}

bool ImageList::addLarger(const std::string& key, const std::string& largerPath) {
    settle();
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    Entry& e = it->second;
    // A larger copy that is already there is kept, and counts as success.
    if (e.larger.width > 0) return true;
    if (!decode(largerPath, e.larger)) return false;
    e.sized = Pixmap();  // resampled from the smaller copy
    return true;
}

const Pixmap* ImageList::get(const std::string& key) const {
    settle();
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.original;
}

// Which pixmap serves as the source is chosen by sourceFor. An exact size returns that source
// itself. Otherwise the resized copy is reused while the size stays the same, so two calls at
// 200x100 resample once.
const Pixmap* ImageList::scaled(const std::string& key, int width, int height) {
    settle();
    auto it = entries_.find(key);
    if (it == entries_.end() || width <= 0 || height <= 0) return nullptr;
    Entry& e = it->second;
    const Pixmap& source = e.sourceFor(width, height);
    if (width == source.width && height == source.height) return &source;
    if (e.sized.width != width || e.sized.height != height) resampleInto(source, width, height, e.sized, e.scratch);
    return &e.sized;
}

const Pixmap* ImageList::draftSource(const std::string& key, int width, int height) {
    settle();
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.draft || width <= 0 || height <= 0) return nullptr;
    const Pixmap& source = it->second.sourceFor(width, height);
    // Null also when no resizing is needed, which sends drawImage to the filtered path.
    return width == source.width && height == source.height ? nullptr : &source;
}

void ImageList::setDraft(const std::string& key, bool on) {
    settle();
    auto it = entries_.find(key);
    if (it != entries_.end()) it->second.draft = on;
}

void ImageList::clear() {
    settle();
    entries_.clear();
}

// Tries the requested face, then the fallbacks in order, then the first installed family. Each
// result, even an empty one, is cached under the requested name.
std::wstring resolveFontFace(const std::string& face) {
    static std::map<std::string, std::wstring> cache;
    auto hit = cache.find(face);
    if (hit != cache.end()) return hit->second;
    auto usable = [](const std::wstring& name) {
        Gdiplus::FontFamily family(name.c_str());
        return family.IsAvailable() == TRUE;
    };
    std::wstring chosen;
    if (usable(orvelle::toWide(face))) chosen = orvelle::toWide(face);
    for (const wchar_t* fallback : {L"Tahoma", L"Segoe UI", L"Arial", L"Liberation Sans", L"DejaVu Sans"})
        if (chosen.empty() && usable(fallback)) chosen = fallback;
    if (chosen.empty()) {
        Gdiplus::InstalledFontCollection installed;
        Gdiplus::FontFamily first;
        int found = 0;
        if (installed.GetFamilyCount() > 0 && installed.GetFamilies(1, &first, &found) == Gdiplus::Ok && found) {
            wchar_t name[LF_FACESIZE] = {};
            first.GetFamilyName(name);
            chosen = name;
        }
    }
    return cache[face] = chosen;
}

}  // namespace canvas
