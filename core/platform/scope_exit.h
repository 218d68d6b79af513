#pragma once

#include <utility>

namespace tesmo {

// Runs action when the scope ends, on every path, unless dismissed before. The action is
// clean-up: it must not throw, and it never reports its own failure.
template <typename Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (m_armed) {
            m_action();
        }
    }

    void dismiss() { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};

} // namespace tesmo
