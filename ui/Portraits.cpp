#include "ui/Portraits.h"

#include <array>
#include <string>

#include "platform/Exceptions.h"

namespace ui {

namespace {

class PortraitGetter {
public:
    explicit constexpr PortraitGetter(std::string_view name) : m_name(name) {}

    std::string_view name() const { return m_name; }

    platform::PictureRef operator()() {
        if (!m_called) {
            m_called = true;
            m_cache.reset();
        }
        if (!m_cache) {
            if (const auto folder = platform::ResourcesFolder()) {
                const std::string file = std::string(m_name) + ".jpg";
                const auto item = folder->child(file);
                if (!item) {
                    throw platform::NilObjectException(file);
                }
                m_cache = item->openAsPicture();
            }
        }
        return m_cache;
    }

    void forget() { m_called = false; }

private:
    std::string_view m_name;
    bool m_called = false;
    platform::PictureRef m_cache;
};

std::array<PortraitGetter, 7>& getters() {
    static std::array<PortraitGetter, 7> all = {
        PortraitGetter("mao"),     PortraitGetter("kamomiru"), PortraitGetter("sikaku"),
        PortraitGetter("nikkusu"), PortraitGetter("maru"),     PortraitGetter("nasyu"),
        PortraitGetter("torio")};
    return all;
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

void ForgetPortraits() {
    for (PortraitGetter& getter : getters()) {
        getter.forget();
    }
}

}  // namespace ui
