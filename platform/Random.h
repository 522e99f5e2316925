#pragma once

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // At least 0 and less than 1.
    virtual double nextFraction() = 0;
};

// Installs a source (nullptr restores the system-seeded one) and returns the one it replaces;
// tests script the game's chance with it.
RandomSource* SetRandomSource(RandomSource* source);

double RandomFraction();

}  // namespace platform
