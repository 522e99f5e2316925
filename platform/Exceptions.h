#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Every exception the framework raises derives from this, and its report names the type. The
// exception-capturing invoker catches anything, these and the standard library's alike.
class RuntimeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual const char* typeName() const noexcept { return "RuntimeException"; }
};

// Raised where an object the game needs (a control, menu item, folder item) is missing.
class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(std::string missingName);
    const std::string& missingName() const noexcept { return m_missingName; }
    const char* typeName() const noexcept override { return "NilObjectException"; }

private:
    std::string m_missingName;
};

}  // namespace platform
