#include "platform/Random.h"

#include <cstdint>
#include <random>

namespace platform {

namespace {

class SystemRandomSource final : public RandomSource {
public:
    SystemRandomSource() : m_engine(seed()) {}

    // The top 53 bits make a double that is uniform on [0, 1) and never reaches 1, which
    // std::generate_canonical does not promise on every library.
    double nextFraction() override { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

private:
    static std::seed_seq::result_type seed() { return std::random_device{}(); }
    std::mt19937_64 m_engine;
};

RandomSource*& installed() {
    static RandomSource* source = nullptr;
    return source;
}

}  // namespace

RandomSource* SetRandomSource(RandomSource* source) {
    RandomSource* previous = installed();
    installed() = source;
    return previous;
}

double RandomFraction() {
    if (RandomSource* source = installed()) {
        return source->nextFraction();
    }
    static SystemRandomSource system;
    return system.nextFraction();
}

}  // namespace platform
