#pragma once
// Messages by method name.  A component class lists the methods it answers in one
// table; SendMessage/BroadcastMessage, button senders, tween callbacks and tasks
// started by name all resolve through it.  A name no component answers does nothing.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Component;
class Task;

// The one argument a message may carry.
using MessageArg = std::variant<std::monostate, std::string, float, int, bool>;

struct MessageEntry {
    std::string name;
    // Calls the method; returns false when the argument does not fit the method.
    std::function<bool(Component&, const MessageArg&)> call;
    // Set for methods that return a Task: starts the task on the component.
    std::function<Task(Component&, const MessageArg&)> startTask;
    bool isTask = false;
};

class MessageTable {
public:
    MessageTable(std::initializer_list<MessageEntry> entries, const MessageTable* base = nullptr);

    // The entry for a name, searched in this table then in the base tables.
    const MessageEntry* Find(std::string_view name) const;

private:
    std::vector<MessageEntry> m_entries;
    const MessageTable* m_base;
};

namespace detail {
template <class A>
bool ReadArg(const MessageArg& arg, A& out) {
    using T = std::decay_t<A>;
    if (auto* p = std::get_if<T>(&arg)) { out = *p; return true; }
    return false;
}
}  // namespace detail

// Method("InitGUI", &MyWindow::InitGUI) for a method with no argument or one
// argument of type std::string (by value or const&), float, int or bool.
// A method without an argument also answers a message that carries one.
template <class C, class R>
MessageEntry Method(std::string name, R (C::*fn)()) {
    MessageEntry e;
    e.name = std::move(name);
    if constexpr (std::is_same_v<R, Task>) {
        e.isTask = true;
        e.startTask = [fn](Component& c, const MessageArg&) { return (static_cast<C&>(c).*fn)(); };
    } else {
        e.call = [fn](Component& c, const MessageArg&) { (static_cast<C&>(c).*fn)(); return true; };
    }
    return e;
}

template <class C, class R, class A>
MessageEntry Method(std::string name, R (C::*fn)(A)) {
    using T = std::decay_t<A>;
    static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, float> || std::is_same_v<T, int> ||
                      std::is_same_v<T, bool>,
                  "a message carries no argument or one std::string, float, int or bool");
    static_assert(!std::is_same_v<R, Task> || !std::is_reference_v<A>,
                  "a task method takes its argument by value: the task runs on after the call returns");
    MessageEntry e;
    e.name = std::move(name);
    if constexpr (std::is_same_v<R, Task>) {
        e.isTask = true;
        e.startTask = [fn](Component& c, const MessageArg& arg) {
            T value{};
            detail::ReadArg(arg, value);
            return (static_cast<C&>(c).*fn)(value);
        };
    } else {
        e.call = [fn](Component& c, const MessageArg& arg) {
            T value{};
            if (!detail::ReadArg(arg, value)) return false;
            (static_cast<C&>(c).*fn)(value);
            return true;
        };
    }
    return e;
}

}  // namespace engine

// Declares the message table of a component class:
//   GC_MESSAGES(Base, engine::Method("InitGUI", &Self::InitGUI), ...)
// Base is the nearest base class (engine::Component at the root); its methods are answered too.
#define GC_MESSAGES(BaseClass, ...)                                                       \
    static const ::engine::MessageTable& StaticMessages() {                               \
        static const ::engine::MessageTable table({__VA_ARGS__}, &BaseClass::StaticMessages()); \
        return table;                                                                     \
    }                                                                                     \
    const ::engine::MessageTable& Messages() const override { return StaticMessages(); }
