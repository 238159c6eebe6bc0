/*
 * Builds trees of JSON values, writes them out as text and parses text back into them. Writing
 * recurses through write(), appending to one string. Reading goes through one Parser, whose
 * value() picks a reader by the next character; object() and array() call back into value(), and
 * all of them advance the shared position. A null pointer means "missing" or "parse failed" and is
 * passed straight up, whereas a JSON null is a real Message of kind Null, so the two must not be
 * confused.
 */
#include "cloudprinter/sio/sio_message.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sio {

// Makes a new Message on each call, so changing one holder's value does not affect another's. The
// constructor is private, which rules out std::make_shared here.
MessagePtr Message::null() { return MessagePtr(new Message(Kind::Null)); }

MessagePtr Message::integer(int64_t value)
{
    MessagePtr m(new Message(Kind::Integer));
    m->m_int = value;
    return m;
}

MessagePtr Message::floating(double value)
{
    MessagePtr m(new Message(Kind::Double));
    m->m_double = value;
    return m;
}

MessagePtr Message::string(const std::string &value)
{
    MessagePtr m(new Message(Kind::String));
    m->m_string = value;
    return m;
}

MessagePtr Message::boolean(bool value)
{
    MessagePtr m(new Message(Kind::Boolean));
    m->m_bool = value;
    return m;
}

MessagePtr Message::array() { return MessagePtr(new Message(Kind::Array)); }
MessagePtr Message::object() { return MessagePtr(new Message(Kind::Object)); }

// Replaces an earlier value under the same key and turns a null pointer into a JSON null, so get()
// still returns a null pointer only for a missing key. The kind is not checked: on a non-object
// the entry is stored, but write() goes by the kind and leaves it out.
Message &Message::set(const std::string &key, const MessagePtr &value)
{
    m_object[key] = value ? value : null();
    return *this;
}

MessagePtr Message::get(const std::string &key) const
{
    auto it = m_object.find(key);
    return it == m_object.end() ? MessagePtr() : it->second;
}

std::string Message::text(const std::string &key) const
{
    MessagePtr v = get(key);
    return v && v->kind() == Kind::String ? v->getString() : std::string();
}

namespace {

// Iterates as unsigned char because a signed char would make UTF-8 bytes from 0x80 up negative,
// and they would fall into the control character branch. As it is, they are copied unchanged.
void writeString(std::string &out, const std::string &s)
{
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

// Recurses once per nesting level and has no depth limit of its own, unlike the parser. A tree
// that contains itself would never finish.
void write(std::string &out, const Message &m)
{
    switch (m.kind()) {
    case Message::Kind::Null: out += "null"; break;
    case Message::Kind::Integer: out += std::to_string(m.getInt()); break;
    case Message::Kind::Double: {
        const double d = m.getDouble();
        if (!std::isfinite(d)) {
            out += "null";  // JSON has no infinities
            break;
        }
        char buf[40];
        // 17 significant digits are enough to read the same double back, at the cost of longer
        // text: 0.1 is written as 0.10000000000000001. A whole value such as 100000 prints without
        // a point and gets ".0" below, so parseJson returns it as a Double again.
        snprintf(buf, sizeof buf, "%.17g", d);
        out += buf;
        // Keep it a floating-point number for readers that tell the kinds apart.
        if (!strpbrk(buf, ".eE"))
            out += ".0";
        break;
    }
    case Message::Kind::String: writeString(out, m.getString()); break;
    case Message::Kind::Boolean: out += m.getBool() ? "true" : "false"; break;
    case Message::Kind::Array: {
        out += '[';
        bool first = true;
        for (const MessagePtr &v : m.getVector()) {
            if (!first)
                out += ',';
            first = false;
            if (v)
                write(out, *v);
            else
                out += "null";
        }
        out += ']';
        break;
    }
    case Message::Kind::Object: {
        out += '{';
        bool first = true;
        // The map is sorted, so keys come out in byte order and not in the order they were set or
        // received.
        for (const auto &kv : m.getMap()) {
            if (!first)
                out += ',';
            first = false;
            writeString(out, kv.first);
            out += ':';
            if (kv.second)
                write(out, *kv.second);
            else
                out += "null";
        }
        out += '}';
        break;
    }
    }
}

// A strict JSON reader (RFC 8259) with a nesting limit, so that a hostile
// server cannot exhaust the network thread's stack.
class Parser {
public:
    explicit Parser(const std::string &text) : s(text) {}

    // Requires the whole text to be used up: "1 2" yields a value at first but is rejected because
    // the 2 is left over.
    MessagePtr document()
    {
        MessagePtr v = value(0);
        skip();
        return v && pos == s.size() ? v : MessagePtr();
    }

private:
    // The outermost value has depth 0, so 65 nested arrays parse if the innermost is empty; an
    // element inside that one would have depth 65 and fail the entire text.
    static constexpr int kMaxDepth = 64;

    void skip()
    {
        while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\n' || s[pos] == '\r'))
            ++pos;
    }

    // Moves the position only on a full match. It does not look at what follows the word: for
    // "trueish" it succeeds, and the caller then fails on the leftover "ish".
    bool literal(const char *word)
    {
        size_t n = 0;
        while (word[n]) {
            if (pos + n >= s.size() || s[pos + n] != word[n])
                return false;
            ++n;
        }
        pos += n;
        return true;
    }

    MessagePtr value(int depth)
    {
        if (depth > kMaxDepth)
            return nullptr;
        skip();
        if (pos >= s.size())
            return nullptr;
        const char c = s[pos];
        if (c == '{')
            return object(depth);
        if (c == '[')
            return array(depth);
        if (c == '"') {
            std::string text;
            return str(text) ? Message::string(text) : nullptr;
        }
        if (c == 't')
            return literal("true") ? Message::boolean(true) : nullptr;
        if (c == 'f')
            return literal("false") ? Message::boolean(false) : nullptr;
        if (c == 'n')
            return literal("null") ? Message::null() : nullptr;
        // Every other character ends up here, including a stray ']' or ','; number() returns a
        // null pointer unless it finds a minus sign or digit.
        return number();
    }

    MessagePtr object(int depth)
    {
        ++pos;
        MessagePtr m = Message::object();
        skip();
        if (pos < s.size() && s[pos] == '}') {
            ++pos;
            return m;
        }
        for (;;) {
            skip();
            std::string key;
            // Checked after a comma as well, so a trailing comma as in {"a":1,} is refused.
            if (pos >= s.size() || s[pos] != '"' || !str(key))
                return nullptr;
            skip();
            if (pos >= s.size() || s[pos] != ':')
                return nullptr;
            ++pos;
            MessagePtr v = value(depth + 1);
            if (!v)
                return nullptr;
            // When a key is repeated, the last value wins.
            m->getMap()[key] = v;
            skip();
            if (pos < s.size() && s[pos] == ',') {
                ++pos;
                continue;
            }
            if (pos < s.size() && s[pos] == '}') {
                ++pos;
                return m;
            }
            return nullptr;
        }
    }

    MessagePtr array(int depth)
    {
        ++pos;
        MessagePtr m = Message::array();
        skip();
        if (pos < s.size() && s[pos] == ']') {
            ++pos;
            return m;
        }
        for (;;) {
            // After a comma a value must follow: for "[1,]" this call meets the ']' and fails.
            MessagePtr v = value(depth + 1);
            if (!v)
                return nullptr;
            m->push(v);
            skip();
            if (pos < s.size() && s[pos] == ',') {
                ++pos;
                continue;
            }
            if (pos < s.size() && s[pos] == ']') {
                ++pos;
                return m;
            }
            return nullptr;
        }
    }

    // Appends a code point as one to four UTF-8 bytes. For example, 0xE9 takes the two-byte
    // branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9. Surrogates must be resolved before the call, as
    // str() does.
    static void utf8(std::string &out, uint32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Reads exactly four hex digits. On failure the position may already have moved, which does no
    // harm since the callers abandon the parse.
    bool hex4(uint32_t &cp)
    {
        if (pos + 4 > s.size())
            return false;
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = s[pos++];
            cp <<= 4;
            if (h >= '0' && h <= '9')
                cp |= h - '0';
            else if (h >= 'a' && h <= 'f')
                cp |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                cp |= h - 'A' + 10;
            else
                return false;
        }
        return true;
    }

    // Expects the position on the opening quote and leaves it after the closing one. Raw control
    // characters, unknown escapes and a missing closing quote fail; bytes from 0x80 up are copied
    // without checking that they form valid UTF-8.
    bool str(std::string &out)
    {
        ++pos;  // opening quote
        while (pos < s.size()) {
            const unsigned char c = s[pos++];
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (pos >= s.size())
                return false;
            const char e = s[pos++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t cp;
                if (!hex4(cp))
                    return false;
                if (cp >= 0xD800 && cp < 0xDC00) {
                    uint32_t low;
                    if (pos + 2 <= s.size() && s[pos] == '\\' && s[pos + 1] == 'u') {
                        pos += 2;
                        if (!hex4(low) || low < 0xDC00 || low >= 0xE000)
                            return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        cp = 0xFFFD;  // a lone high surrogate
                    }
                } else if (cp >= 0xDC00 && cp < 0xE000) {
                    cp = 0xFFFD;
                }
                utf8(out, cp);
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    // Walks the JSON number grammar first, because strtoll and strtod alone would accept forms
    // JSON forbids, such as "+1" or hex.
    MessagePtr number()
    {
        const size_t start = pos;
        bool integral = true;
        if (pos < s.size() && s[pos] == '-')
            ++pos;
        if (pos >= s.size() || s[pos] < '0' || s[pos] > '9')
            return nullptr;
        // A leading zero ends the integer part, so in "012" the number is 0 and the leftover "12"
        // makes the caller fail.
        if (s[pos] == '0') {
            ++pos;
        } else {
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
                ++pos;
        }
        if (pos < s.size() && s[pos] == '.') {
            integral = false;
            ++pos;
            if (pos >= s.size() || s[pos] < '0' || s[pos] > '9')
                return nullptr;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
                ++pos;
        }
        if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
            integral = false;
            ++pos;
            if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
                ++pos;
            if (pos >= s.size() || s[pos] < '0' || s[pos] > '9')
                return nullptr;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
                ++pos;
        }
        const std::string text = s.substr(start, pos - start);
        if (integral) {
            // strtoll sets errno only on failure, so a stale value would make a good integer look
            // out of range.
            errno = 0;
            char *end = nullptr;
            const long long v = strtoll(text.c_str(), &end, 10);
            if (errno == 0 && end && *end == '\0')
                return Message::integer(v);
        }
        // Integers beyond 64 bits also arrive here: 9223372036854775808 sets ERANGE above and
        // becomes a Double, losing exactness.
        return Message::floating(strtod(text.c_str(), nullptr));
    }

    // A reference, not a copy: the text must outlive the Parser. parseJson() meets this by using
    // the Parser within a single expression.
    const std::string &s;
    size_t pos = 0;
};

}  // namespace

std::string Message::toJson() const
{
    std::string out;
    write(out, *this);
    return out;
}

MessagePtr parseJson(const std::string &text)
{
    return Parser(text).document();
}

}  // namespace sio
