/*
 * Builds a sentence from its template in one pass from left to right, copying plain text and
 * looking up each name in braces.
 */
#include "game/Sentences.h"

#include <algorithm>
#include <stdexcept>

namespace game {

std::string Say(std::string_view sentence, std::initializer_list<Filling> fillings) {
    std::string said;
    while (!sentence.empty()) {
        const std::size_t open = sentence.find('{');
        // Without a '{', open is npos and this finds nothing either. An unclosed '{' is copied as
        // it stands with the rest.
        const std::size_t close = sentence.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            said += sentence;
            break;
        }
        said += sentence.substr(0, open);
        const std::string_view name = sentence.substr(open + 1, close - open - 1);
        const auto* filling = std::find_if(fillings.begin(), fillings.end(),
                                           [&](const Filling& f) { return f.first == name; });
        if (filling == fillings.end()) {
            // A name without a filling is an error, not an empty gap.
            throw std::invalid_argument("no filling for {" + std::string(name) + "}");
        }
        said += filling->second;
        sentence.remove_prefix(close + 1);
    }
    return said;
}

}  // namespace game
