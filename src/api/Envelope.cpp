/*
 * Splits a reply into code, message and data in a single pass, without building a tree. The parser
 * calls EnvelopeReader for each token, which counts it against the limits and then writes it to
 * the string that out_ points to, chosen by the latest key at depth 1. A callback that returns
 * false stops the parse; a stored refusal tells a reply past its limits, which throws, from a
 * malformed one, which yields nothing.
 */
#include "api/Envelope.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "api/Json.h"

namespace reelpath {
namespace {

using nlohmann::json;

// Writes the members out again as they are parsed. A tree of a large save, built only to be dumped, takes twice as
// long.
class EnvelopeReader final : public json::json_sax_t {
public:
    explicit EnvelopeReader(const ReplyLimits& limits) : limits_(limits) {}

    // Moves the texts out, so it can be called once.
    std::optional<ResponseData> Take() {
        if (!code_) return std::nullopt;
        return ResponseData{*code_, std::move(message_), std::move(data_)};
    }

    const std::optional<std::string>& Refusal() const { return refusal_; }

    bool null() override { return Count() && (depth_ == 1 || Put("null")); }
    bool boolean(bool value) override { return Count() && Put(value ? "true" : "false"); }
    bool number_integer(std::int64_t value) override { return Count() && PutInteger(value); }
    bool number_unsigned(std::uint64_t value) override { return Count() && PutInteger(value); }
    bool number_float(double, const std::string& digits) override { return Count() && Put(digits); }
    // Directly in the envelope a string is kept as plain text; deeper down it is part of some JSON
    // and needs its quotes.
    bool string(std::string& text) override { return Count() && (depth_ == 1 ? Put(text) : PutQuoted(text)); }
    bool binary(json::binary_t&) override { return false; }
    bool start_object(size_t) override { return Count() && Begin(false) && Open("{"); }
    bool end_object() override { return End() && Close('}'); }
    bool start_array(size_t) override { return Count() && Begin(true) && Open("["); }
    bool end_array() override { return End() && Close(']'); }
    bool parse_error(size_t, const std::string&, const json::exception&) override { return false; }

    bool key(std::string& name) override {
        if (!Grow()) return false;
        key_ = name;
        if (depth_ == 1) {
            inCode_ = name == "code";
            // A repeated key starts afresh, so the last one wins, even if its value is no integer
            // and leaves the code unset.
            if (inCode_) code_.reset();
            out_ = name == "data" ? &data_ : name == "message" ? &message_ : &other_;
            out_->clear();
        } else {
            PutQuoted(name);
            *out_ += ':';
        }
        needsComma_ = false;
        return true;
    }

private:
    // An open object or array. Its count is of members or elements and is compared with the bound
    // as each one starts.
    struct List {
        std::string key;
        size_t bound;
        bool isArray;
        size_t count = 0;
    };

    // Every value, as it starts.
    bool Count() {
        if (++values_ > limits_.mostValues)
            return Refuse(fmt::format("the reply has over {} values", limits_.mostValues));
        // Members of an object are counted in key() instead, or each would count twice.
        // {"a":[1,2]} makes 4 values, 1 member and 2 elements.
        return lists_.empty() || !lists_.back().isArray || Grow();
    }

    bool Grow() {
        List& list = lists_.back();
        if (++list.count <= list.bound) return true;
        return Refuse(fmt::format("the list \"{}\" has over {} elements", list.key, list.bound));
    }

    // Runs after Count, which has to see the enclosing list on top, not this one. An array
    // directly inside the list "items" goes by "items[]".
    bool Begin(bool isArray) {
        // A list within a list goes by the key of its list.
        std::string key = lists_.empty() ? std::string() : lists_.back().isArray ? lists_.back().key + "[]" : key_;
        const size_t bound = limits_.mostElements ? limits_.mostElements(key) : std::numeric_limits<size_t>::max();
        lists_.push_back({std::move(key), bound, isArray});
        return true;
    }

    bool End() {
        lists_.pop_back();
        return true;
    }

    bool Refuse(std::string reason) {
        refusal_ = std::move(reason);
        return false;
    }

    bool Put(std::string_view token) {
        // Writes the comma before a token rather than after it, so none trails. For [1,2] the
        // pieces are "[", "1", ",2" and "]".
        if (std::exchange(needsComma_, true)) *out_ += ',';
        *out_ += token;
        return true;
    }

    bool PutInteger(std::integral auto value) {
        // The depth test keeps the 5 in "code":[5] from being taken as the code. A number beyond
        // int leaves it unset.
        if (inCode_ && depth_ == 1 && std::in_range<int>(value)) code_ = static_cast<int>(value);
        return Put(std::to_string(value));
    }

    bool PutQuoted(const std::string& text) {
        const auto needsEscape = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
        // Most of the cost is saved by copying text that needs no escape. The dump does not throw
        // on bad UTF-8, as the parser has already refused it.
        if (std::ranges::any_of(text, needsEscape)) return Put(json(text).dump());
        Put("\"");
        out_->append(text).push_back('"');
        return true;
    }

    bool Open(std::string_view bracket) {
        Put(bracket);
        needsComma_ = false;
        // Too deep a nesting stops the parse without a refusal, so it ends as no envelope rather
        // than as an oversized reply.
        return ++depth_ <= kMaxJsonDepth;
    }

    bool Close(char bracket) {
        // The envelope's own closing brace is left out, or it would end up in the last member's
        // text.
        if (--depth_ > 0) *out_ += bracket;
        needsComma_ = true;
        return true;
    }

    const ReplyLimits& limits_;
    std::vector<List> lists_;
    std::string key_;
    size_t values_ = 0;
    std::optional<std::string> refusal_;

    std::optional<int> code_;
    std::string message_;
    std::string data_;
    std::string other_;
    std::string* out_ = &other_;
    int depth_ = 0;  // 1 among the envelope's own members.
    bool inCode_ = false;
    bool needsComma_ = false;
};

}  // namespace

std::optional<ResponseData> ReadEnvelope(std::string_view body, const ReplyLimits& limits) {
    EnvelopeReader reader(limits);
    // The parser would take a zero byte for the end of the text.
    if (body.find('\0') != body.npos) return std::nullopt;
    if (!json::sax_parse(body, &reader)) {
        if (reader.Refusal()) throw OversizedReply(*reader.Refusal());
        return std::nullopt;
    }
    return reader.Take();
}

}  // namespace reelpath
