#pragma once
// Test support: a component that answers a few methods by name and records
// every call in order.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace widgets_test {

class MessageRecorder : public engine::Component {
public:
    std::vector<std::string> calls;
    std::vector<float> floats;

    void A() { calls.push_back("A"); }
    void B() { calls.push_back("B"); }
    void Float(float v) {
        calls.push_back("Float");
        floats.push_back(v);
    }
    void Str(std::string s) { calls.push_back("Str:" + s); }
    void Flag(bool b) { calls.push_back(b ? "Flag:true" : "Flag:false"); }

    GC_MESSAGES(engine::Component,
                engine::Method("A", &MessageRecorder::A),
                engine::Method("B", &MessageRecorder::B),
                engine::Method("Float", &MessageRecorder::Float),
                engine::Method("Str", &MessageRecorder::Str),
                engine::Method("Flag", &MessageRecorder::Flag))
};

}  // namespace widgets_test
