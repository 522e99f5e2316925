#pragma once

// Stand-ins for the message box and the random source, installed for one test's length.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/Random.h"
#include "platform/RunTime.h"

namespace testing_support {

struct ShownMessage {
    std::string text;
    platform::MessageKind kind;
    int quitRequestsBefore;  // quit requests made when the box came up
};

class MessageRecorder final : public platform::MessagePresenter {
public:
    MessageRecorder() : m_previous(platform::SetMessagePresenter(this)) {}
    ~MessageRecorder() override { platform::SetMessagePresenter(m_previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void present(const std::string& text, platform::MessageKind kind) override {
        messages.push_back({text, kind, platform::QuitRequestCount()});
        if (onPresent) {
            onPresent();
        }
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const ShownMessage& m : messages) {
            result.push_back(m.text);
        }
        return result;
    }

    std::vector<ShownMessage> messages;
    // Runs while each box is up, to look at the game as the player sees it then.
    std::function<void()> onPresent;

private:
    platform::MessagePresenter* m_previous;
};

class ScriptedRandom final : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> fractions)
        : m_fractions(std::move(fractions)), m_previous(platform::SetRandomSource(this)) {}
    ~ScriptedRandom() override { platform::SetRandomSource(m_previous); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    double nextFraction() override {
        ++draws;
        if (m_fractions.empty()) {
            return 0.0;
        }
        const double next = m_fractions.front();
        m_fractions.pop_front();
        return next;
    }

    int draws = 0;

private:
    std::deque<double> m_fractions;
    platform::RandomSource* m_previous;
};

}  // namespace testing_support
