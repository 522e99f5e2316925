#include "ui/Portraits.h"

#include <array>

#include "platform/Exceptions.h"

namespace ui {

namespace {

class PortraitGetter {
public:
    explicit constexpr PortraitGetter(const char* fileName) : m_fileName(fileName) {}

    platform::PictureRef operator()() {
        if (!m_called) {
            m_called = true;
            m_cache.reset();
        }
        if (!m_cache) {
            if (const auto folder = platform::ResourcesFolder()) {
                const auto item = folder->child(m_fileName);
                if (!item) {
                    throw platform::NilObjectException(m_fileName);
                }
                m_cache = item->openAsPicture();
            }
        }
        return m_cache;
    }

    void forget() { m_called = false; }

private:
    const char* m_fileName;
    bool m_called = false;
    platform::PictureRef m_cache;
};

enum Portrait { Mao, Kamomiru, Sikaku, Nikkusu, Maru, Nasyu, Torio, PortraitCount };

std::array<PortraitGetter, PortraitCount>& getters() {
    static std::array<PortraitGetter, PortraitCount> all = {
        PortraitGetter("mao.jpg"),     PortraitGetter("kamomiru.jpg"), PortraitGetter("sikaku.jpg"),
        PortraitGetter("nikkusu.jpg"), PortraitGetter("maru.jpg"),     PortraitGetter("nasyu.jpg"),
        PortraitGetter("torio.jpg")};
    return all;
}

}  // namespace

platform::PictureRef mao() {
    return getters()[Mao]();
}
platform::PictureRef kamomiru() {
    return getters()[Kamomiru]();
}
platform::PictureRef sikaku() {
    return getters()[Sikaku]();
}
platform::PictureRef nikkusu() {
    return getters()[Nikkusu]();
}
platform::PictureRef maru() {
    return getters()[Maru]();
}
platform::PictureRef nasyu() {
    return getters()[Nasyu]();
}
platform::PictureRef torio() {
    return getters()[Torio]();
}

void ForgetPortraits() {
    for (PortraitGetter& getter : getters()) {
        getter.forget();
    }
}

}  // namespace ui
