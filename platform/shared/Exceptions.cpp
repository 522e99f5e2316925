#include "platform/Exceptions.h"

namespace platform {

NilObjectException::NilObjectException(std::string missingName)
    : RuntimeException("no object named \"" + missingName + "\""),
      m_missingName(std::move(missingName)) {}

}  // namespace platform
