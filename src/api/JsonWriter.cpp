/*
 * Writes a protobuf message as JSON text by walking its fields through reflection. WriteMessage
 * sends each field to WriteMap, WriteList or WriteValue, which call it again for nested messages.
 * They all append to one string, and its last character tells WriteKey whether a comma is due. The
 * style matters only when WriteMessage decides which fields to leave out.
 */
#include <cmath>

#include <fmt/format.h>

#include "api/Json.h"

namespace reelpath {
namespace {

using google::protobuf::Message;
using Field = google::protobuf::FieldDescriptor;

// The index of the value of a field that is not repeated.
constexpr int kSingle = -1;

// Whether the compact style leaves the field out.
bool IsOmissible(const Message& message, const Field* field) {
    // Comes first because HasField may not be asked of a repeated field, and because an empty text
    // would look unset.
    if (field->is_repeated() || field->cpp_type() == Field::CPPTYPE_STRING) return false;
    return !message.GetReflection()->HasField(message, field);
}

class Writer {
public:
    Writer(std::string& out, JsonStyle style) : out_(out), style_(style) {}

    void WriteMessage(const Message& message) {
        const auto& type = *message.GetDescriptor();
        out_ += '{';
        for (int i = 0; i < type.field_count(); ++i) {
            const Field* field = type.field(i);
            if (style_ == JsonStyle::Compact && IsOmissible(message, field)) continue;
            WriteKey(field->json_name());
            // Asked before is_repeated, which holds for maps too.
            if (field->is_map()) {
                WriteMap(message, field);
            } else if (field->is_repeated()) {
                WriteList(message, field);
            } else {
                WriteValue(message, field, kSingle);
            }
        }
        out_ += '}';
    }

private:
    void WriteKey(std::string_view key) {
        // Right after an opening brace there is no comma. A text value that ends in a brace cannot
        // mislead this, as its closing quote comes last. The string must not be empty, so callers
        // write the brace first.
        if (out_.back() != '{') out_ += ',';
        // Appended without escaping, which suits field names and decimal numbers.
        out_.append("\"").append(key).append("\":");
    }

    void WriteList(const Message& message, const Field* field) {
        out_ += '[';
        for (int i = 0; i < message.GetReflection()->FieldSize(message, field); ++i) {
            if (i > 0) out_ += ',';
            WriteValue(message, field, i);
        }
        out_ += ']';
    }

    // Reflection shows a map as a list of entries, in an order that changes from run to run.
    void WriteMap(const Message& message, const Field* field) {
        const auto& reflection = *message.GetReflection();
        // Sorted as numbers, so 2 comes before 10. The pointers lead into the message, which must
        // not change meanwhile.
        std::map<int, const Message*> entries;
        for (int i = 0; i < reflection.FieldSize(message, field); ++i) {
            const Message& entry = reflection.GetRepeatedMessage(message, field, i);
            entries[entry.GetReflection()->GetInt32(entry, field->message_type()->map_key())] = &entry;
        }
        out_ += '{';
        for (const auto& [key, entry] : entries) {
            WriteKey(std::to_string(key));
            WriteValue(*entry, field->message_type()->map_value(), kSingle);
        }
        out_ += '}';
    }

    void WriteValue(const Message& message, const Field* field, int index) {
        using R = google::protobuf::Reflection;
        const R& reflection = *message.GetReflection();
        // Reflection has separate getters for single and repeated fields, and the index tells
        // which one applies. Map values are read as single fields of their entry.
        const auto get = [&](auto single, auto repeated) {
            return index == kSingle ? (reflection.*single)(message, field)
                                    : (reflection.*repeated)(message, field, index);
        };
        switch (field->cpp_type()) {
            case Field::CPPTYPE_INT32: return Write(get(&R::GetInt32, &R::GetRepeatedInt32));
            case Field::CPPTYPE_INT64: return Write(get(&R::GetInt64, &R::GetRepeatedInt64));
            case Field::CPPTYPE_UINT32: return Write(get(&R::GetUInt32, &R::GetRepeatedUInt32));
            case Field::CPPTYPE_UINT64: return Write(get(&R::GetUInt64, &R::GetRepeatedUInt64));
            // Reads the number and not the descriptor of the value, so a value that the schema
            // does not name can be written as well.
            case Field::CPPTYPE_ENUM: return Write(get(&R::GetEnumValue, &R::GetRepeatedEnumValue));
            case Field::CPPTYPE_BOOL: return Write(get(&R::GetBool, &R::GetRepeatedBool));
            case Field::CPPTYPE_FLOAT: return Write(get(&R::GetFloat, &R::GetRepeatedFloat));
            case Field::CPPTYPE_DOUBLE: return Write(get(&R::GetDouble, &R::GetRepeatedDouble));
            case Field::CPPTYPE_STRING: return Write(get(&R::GetString, &R::GetRepeatedString));
            case Field::CPPTYPE_MESSAGE:
                if (index != kSingle) return WriteMessage(reflection.GetRepeatedMessage(message, field, index));
                // Tells an unset message, written as null, from one that is set but empty, written
                // as an object.
                if (reflection.HasField(message, field)) return WriteMessage(reflection.GetMessage(message, field));
                out_ += "null";
        }
    }

    // Serves booleans too, which come out as true and false.
    void Write(std::integral auto value) { out_ += fmt::to_string(value); }

    // Keeps the argument's own type, so a float 0.1 is written as 0.1 and not with the extra
    // digits of its double.
    void Write(std::floating_point auto value) {
        const std::string digits = std::isfinite(value) ? fmt::to_string(value) : "null";
        out_ += digits;
        // Marks whole numbers as reals: 3 becomes 3.0. Texts such as 1.5, 1e+20 and null hold
        // another character and stay as they are.
        if (digits.find_first_not_of("-0123456789") == digits.npos) out_ += ".0";
    }

    void Write(const std::string& text) {
        // Leaves characters beyond ASCII unescaped. Without the replace handler, invalid UTF-8
        // would throw.
        out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    std::string& out_;
    JsonStyle style_;
};

}  // namespace

std::string WriteJson(const Message& message, JsonStyle style) {
    std::string text;
    Writer(text, style).WriteMessage(message);
    return text;
}

}  // namespace reelpath
