#include "api/Envelope.h"

#include <utility>

#include "api/Json.h"

namespace reelpath {
namespace {

using nlohmann::json;

// Writes the members out again as they are parsed. A tree of a large save, built only to be dumped, takes twice as
// long.
class EnvelopeReader final : public json::json_sax_t {
public:
    std::optional<ResponseData> Take() {
        if (!code_) return std::nullopt;
        return ResponseData{*code_, std::move(message_), std::move(data_)};
    }

    bool null() override { return depth_ == 1 || Put("null"); }
    bool boolean(bool value) override { return Put(value ? "true" : "false"); }
    bool number_integer(std::int64_t value) override { return PutInteger(value); }
    bool number_unsigned(std::uint64_t value) override { return PutInteger(value); }
    bool number_float(double, const std::string& digits) override { return Put(digits); }
    bool string(std::string& text) override { return depth_ == 1 ? Put(text) : PutQuoted(text); }
    bool binary(json::binary_t&) override { return false; }
    bool start_object(size_t) override { return Open("{"); }
    bool end_object() override { return Close('}'); }
    bool start_array(size_t) override { return Open("["); }
    bool end_array() override { return Close(']'); }
    bool parse_error(size_t, const std::string&, const json::exception&) override { return false; }

    bool key(std::string& name) override {
        if (depth_ == 1) {
            inCode_ = name == "code";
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
    bool Put(std::string_view token) {
        if (std::exchange(needsComma_, true)) *out_ += ',';
        *out_ += token;
        return true;
    }

    bool PutInteger(std::integral auto value) {
        if (inCode_ && depth_ == 1 && std::in_range<int>(value)) code_ = static_cast<int>(value);
        return Put(std::to_string(value));
    }

    bool PutQuoted(const std::string& text) {
        const auto needsEscape = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
        if (std::ranges::any_of(text, needsEscape)) return Put(json(text).dump());
        Put("\"");
        out_->append(text).push_back('"');
        return true;
    }

    bool Open(std::string_view bracket) {
        Put(bracket);
        needsComma_ = false;
        return ++depth_ <= kMaxJsonDepth;
    }

    bool Close(char bracket) {
        if (--depth_ > 0) *out_ += bracket;
        needsComma_ = true;
        return true;
    }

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

std::optional<ResponseData> ReadEnvelope(std::string_view body) {
    EnvelopeReader reader;
    // The parser would take a zero byte for the end of the text.
    if (body.find('\0') != body.npos || !json::sax_parse(body, &reader)) return std::nullopt;
    return reader.Take();
}

}  // namespace reelpath
