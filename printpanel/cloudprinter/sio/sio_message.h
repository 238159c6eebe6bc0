#pragma once
// The values that travel in socket.io events: null, integer, floating point,
// text, boolean, array and object, shared by reference between the network
// thread and the handlers. JSON in and out.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sio {

class Message;
using MessagePtr = std::shared_ptr<Message>;
using MessageList = std::vector<MessagePtr>;

class Message {
public:
    enum class Kind { Null, Integer, Double, String, Boolean, Array, Object };

    static MessagePtr null();
    static MessagePtr integer(int64_t value);
    static MessagePtr floating(double value);
    static MessagePtr string(const std::string &value);
    static MessagePtr boolean(bool value);
    static MessagePtr array();
    static MessagePtr object();

    Kind kind() const { return m_kind; }
    bool isObject() const { return m_kind == Kind::Object; }

    int64_t getInt() const { return m_int; }
    double getDouble() const { return m_kind == Kind::Integer ? static_cast<double>(m_int) : m_double; }
    const std::string &getString() const { return m_string; }
    bool getBool() const { return m_bool; }
    std::vector<MessagePtr> &getVector() { return m_array; }
    const std::vector<MessagePtr> &getVector() const { return m_array; }
    std::map<std::string, MessagePtr> &getMap() { return m_object; }
    const std::map<std::string, MessagePtr> &getMap() const { return m_object; }

    // Object helpers; set() returns the object for chaining.
    Message &set(const std::string &key, const MessagePtr &value);
    Message &set(const std::string &key, const std::string &text) { return set(key, string(text)); }
    Message &set(const std::string &key, const char *text) { return set(key, string(text)); }
    MessagePtr get(const std::string &key) const;  // null pointer when missing
    bool has(const std::string &key) const { return m_object.count(key) != 0; }
    // The entry as text: "" when missing or not a text.
    std::string text(const std::string &key) const;
    void push(const MessagePtr &value) { m_array.push_back(value); }

    std::string toJson() const;

private:
    explicit Message(Kind kind) : m_kind(kind) {}
    Kind m_kind;
    int64_t m_int = 0;
    double m_double = 0.0;
    bool m_bool = false;
    std::string m_string;
    std::vector<MessagePtr> m_array;
    std::map<std::string, MessagePtr> m_object;
};

// Parses one JSON text; null pointer when it is not valid JSON. Numbers without
// a fraction or exponent that fit 64 bits are integers, the others floating point.
MessagePtr parseJson(const std::string &text);

}  // namespace sio
