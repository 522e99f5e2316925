#include "ui/Portraits.h"

#include <array>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Toolkit.h"
#include "ui/Layout.h"

namespace ui {

namespace {

class PortraitGetter {
public:
    explicit PortraitGetter(std::string_view name) : m_name(name) {}

    std::string_view name() const { return m_name; }
    std::string file() const { return std::string(m_name) + ".jpg"; }

    platform::PictureRef operator()() {
        if (!m_called) {
            m_called = true;
            m_cache.reset();
        }
        if (!m_cache) {
            if (m_pending.valid()) {
                m_cache = m_pending.get();
            } else if (const auto folder = platform::ResourcesFolder()) {
                m_cache = itemIn(*folder).openAsPicture();
            }
        }
        return m_cache;
    }

    // Whether the next call reads the file.
    bool readsNext() const { return !m_called || !m_cache; }
    void expect(std::future<platform::PictureRef> picture) { m_pending = std::move(picture); }

    platform::FolderItem itemIn(const platform::FolderItem& folder) const {
        const auto item = folder.child(file());
        if (!item) {
            throw platform::NilObjectException(file());
        }
        return *item;
    }

    void forget() {
        m_called = false;
        m_pending = {};
    }

private:
    std::string_view m_name;
    bool m_called = false;
    platform::PictureRef m_cache;
    std::future<platform::PictureRef> m_pending;
};

std::array<PortraitGetter, 7>& getters() {
    static std::array<PortraitGetter, 7> all = {
        PortraitGetter("mao"),     PortraitGetter("kamomiru"), PortraitGetter("sikaku"),
        PortraitGetter("nikkusu"), PortraitGetter("maru"),     PortraitGetter("nasyu"),
        PortraitGetter("torio")};
    return all;
}

// A browser build without threads reads each portrait when it is first shown.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kReadsAhead = false;
#else
constexpr bool kReadsAhead = true;
#endif

// Whether the portrait is drawn in the window's first frame: on the window itself or on the
// first page of the tab panel, which is the one selected at start.
bool shownAtStart(std::string_view getter) {
    for (const layout::Control& control : layout::kControls) {
        if (control.portrait == getter && control.page <= 1) {
            return true;
        }
    }
    return false;
}

// The thread reading ahead; waited for at exit at the latest.
std::future<void>& reader() {
    static std::future<void> thread;
    return thread;
}

}  // namespace

platform::PictureRef Portrait(std::string_view getter) {
    for (PortraitGetter& candidate : getters()) {
        if (candidate.name() == getter) {
            return candidate();
        }
    }
    throw platform::NilObjectException(std::string(getter));
}

platform::PictureRef mao() {
    return Portrait("mao");
}
platform::PictureRef kamomiru() {
    return Portrait("kamomiru");
}
platform::PictureRef sikaku() {
    return Portrait("sikaku");
}
platform::PictureRef nikkusu() {
    return Portrait("nikkusu");
}
platform::PictureRef maru() {
    return Portrait("maru");
}
platform::PictureRef nasyu() {
    return Portrait("nasyu");
}
platform::PictureRef torio() {
    return Portrait("torio");
}

void ReadPortraitsAhead() {
    if (!kReadsAhead) {
        return;
    }
    const auto folder = platform::ResourcesFolder();
    if (reader().valid()) {
        reader().get();
    }
    if (!folder) {
        return;
    }
    struct Read {
        platform::FolderItem item;
        bool decode;
        std::promise<platform::PictureRef> picture;
    };
    std::vector<Read> reads;
    for (PortraitGetter& getter : getters()) {
        std::optional<platform::FolderItem> item = folder->child(getter.file());
        if (getter.readsNext() && item) {
            reads.push_back({std::move(*item), shownAtStart(getter.name()), {}});
            getter.expect(reads.back().picture.get_future());
        }
    }
    reader() = std::async(std::launch::async, [reads = std::move(reads)]() mutable {
        for (auto& [item, decode, picture] : reads) {
            try {
                platform::PictureRef read = item.openAsPicture();
                // Decoded here, before the window takes it, so that the first frame does not
                // wait for it; the others wait until their page is turned to.
                if (decode) {
                    platform::DecodeNow(read);
                }
                picture.set_value(std::move(read));
            } catch (...) {
                picture.set_exception(std::current_exception());
            }
        }
    });
}

void ForgetPortraits() {
    for (PortraitGetter& getter : getters()) {
        getter.forget();
    }
}

}  // namespace ui
