/*
 * Fills protobuf messages from JSON by walking the schema through reflection. ReadJson has
 * ParseJson check and parse the text, then ReadMessage looks up each field with FindMember and
 * hands it to ReadMap, ReadList or ReadValue, which come back to ReadMessage for nested messages.
 * A Path grows along with the calls, and a mismatch throws JsonError with it. The depth check
 * before parsing also bounds this recursion.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "api/Json.h"

namespace reelpath {
namespace {

using google::protobuf::Message;
using nlohmann::json;
using Field = google::protobuf::FieldDescriptor;

// From here on a double no longer tells which integer was written.
constexpr double kInexactFrom = 0x1p53;

// The way to a value, as a chain of stack frames that becomes a text only for an error.
struct Path {
    // Points into a caller's frame, so a Path must not outlive the call it is passed to.
    const Path* parent = nullptr;
    std::string_view member;  // Empty for an element of a list or a map.
    int index = 0;

    // Builds from the root down, giving for example "Player.items[2].id". For a map the index is
    // the entry's key.
    std::string Text() const {
        if (!parent) return std::string(member);
        return member.empty() ? fmt::format("{}[{}]", parent->Text(), index)
                              : fmt::format("{}.{}", parent->Text(), member);
    }
};

[[noreturn]] void Fail(const Path& path, std::string_view cause) {
    throw JsonError(fmt::format("{}: {}", path.Text(), cause));
}

// Reports only the type that was found, so that the value itself stays out of the error.
void Expect(bool isRightType, std::string_view wanted, const json& value, const Path& path) {
    if (!isRightType) Fail(path, fmt::format("expected {}, found {}", wanted, value.type_name()));
}

template <class T>
std::optional<T> Narrowed(std::integral auto number) {
    // Checks before the cast, which would otherwise wrap: 2147483648 gives none for a 32-bit
    // signed type, not a negative number.
    return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
}

template <class T>
std::optional<T> FromDecimal(std::string_view text) {
    T number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be used up, so "12a", "", " 5" and "+5" all give none, while "07"
    // gives 7.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Takes integers written as numbers, as decimal strings or as reals without a fraction: 7, "7" and
// 7.0 all give 7, and 7.5 is refused.
template <class T>
T ToInteger(const json& value, const Path& path) {
    Expect(value.is_number() || value.is_string(), "an integer", value, path);
    std::optional<T> number;
    if (value.is_string()) {
        number = FromDecimal<T>(value.get_ref<const std::string&>());
    } else if (value.is_number_unsigned()) {
        number = Narrowed<T>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        // The bound comes before the cast to 64 bits, which is undefined for a real that does not
        // fit.
        number = Narrowed<T>(value.get<std::int64_t>());
    } else if (const auto real = value.get<double>(); std::abs(real) < kInexactFrom && real == std::trunc(real)) {
        number = Narrowed<T>(static_cast<std::int64_t>(real));
    }
    if (!number) Fail(path, "not an integer, or out of range");
    return *number;
}

template <class T>
T ToReal(const json& value, const Path& path) {
    Expect(value.is_number(), "a number", value, path);
    const auto real = value.get<double>();
    // Matters for float: 1e39 fits a double but not a float, and converting it would be undefined.
    if (std::abs(real) > std::numeric_limits<T>::max()) Fail(path, "out of range");
    return static_cast<T>(real);
}

void ReadMessage(const json& object, Message& message, const Path& path);

// Sets the field, or appends to it if it is repeated.
void ReadValue(const json& value, Message& message, const Field* field, const Path& path) {
    using R = google::protobuf::Reflection;
    const R& reflection = *message.GetReflection();
    // Picks the setter or the adder at run time, as reflection has one of each per type and
    // accepts only the one that suits the field.
    const auto put = [&](auto set, auto add, auto content) {
        (reflection.*(field->is_repeated() ? add : set))(&message, field, std::move(content));
    };
    switch (field->cpp_type()) {
        case Field::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, ToInteger<std::int32_t>(value, path));
        case Field::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, ToInteger<std::int64_t>(value, path));
        case Field::CPPTYPE_UINT32: return put(&R::SetUInt32, &R::AddUInt32, ToInteger<std::uint32_t>(value, path));
        case Field::CPPTYPE_UINT64: return put(&R::SetUInt64, &R::AddUInt64, ToInteger<std::uint64_t>(value, path));
        case Field::CPPTYPE_FLOAT: return put(&R::SetFloat, &R::AddFloat, ToReal<float>(value, path));
        case Field::CPPTYPE_DOUBLE: return put(&R::SetDouble, &R::AddDouble, ToReal<double>(value, path));
        case Field::CPPTYPE_ENUM:
            // Narrower than ToInteger, which would also take an enum written as "3".
            Expect(value.is_number(), "a number", value, path);
            return put(&R::SetEnumValue, &R::AddEnumValue, ToInteger<int>(value, path));
        case Field::CPPTYPE_BOOL:
            Expect(value.is_boolean(), "a boolean", value, path);
            return put(&R::SetBool, &R::AddBool, value.get<bool>());
        case Field::CPPTYPE_STRING:
            Expect(value.is_string(), "a string", value, path);
            return put(&R::SetString, &R::AddString, value.get<std::string>());
        case Field::CPPTYPE_MESSAGE:
            if (field->is_repeated()) return ReadMessage(value, *reflection.AddMessage(&message, field), path);
            // Creates the message even for {}, so an empty object leaves the field set, unlike an
            // absent member or null.
            return ReadMessage(value, *reflection.MutableMessage(&message, field), path);
    }
}

void ReadList(const json& array, Message& message, const Field* field, const Path& path) {
    Expect(array.is_array(), "an array", array, path);
    int index = 0;
    // A null element is not skipped but refused, since each value type expects something else.
    for (const json& element : array) ReadValue(element, message, field, {&path, {}, index++});
}

void ReadMap(const json& object, Message& message, const Field* field, const Path& path) {
    Expect(object.is_object(), "an object", object, path);
    // "7" and "07" are one key, and reflection would keep an entry for each.
    std::map<int, const json*> values;
    for (const auto& [text, value] : object.get_ref<const json::object_t&>()) {
        const auto key = FromDecimal<int>(text);
        if (!key) Fail(path, "a key is not an integer, or out of range");
        // The object is walked in the order of its key texts, so "07" comes before "7" and the
        // value of "7" is the one kept.
        values[*key] = &value;
    }
    for (const auto& [key, value] : values) {
        Message& entry = *message.GetReflection()->AddMessage(&message, field);
        // Works only for maps with int32 keys, as reflection refuses this setter on a field of
        // another type.
        entry.GetReflection()->SetInt32(&entry, field->message_type()->map_key(), key);
        ReadValue(*value, entry, field->message_type()->map_value(), {&path, {}, key});
    }
}

// Goes by the schema's fields and not the JSON's members, so unknown members are ignored and
// absent ones keep their defaults.
void ReadMessage(const json& object, Message& message, const Path& path) {
    Expect(object.is_object(), "an object", object, path);
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const Field* field = type.field(i);
        const json* value = FindMember(object, field->json_name());
        // Null counts as absent for lists, maps and messages. For a number, text or boolean it
        // goes on to ReadValue and is refused.
        const bool takesNull = field->is_repeated() || field->cpp_type() == Field::CPPTYPE_MESSAGE;
        if (!value || (takesNull && value->is_null())) continue;
        const Path member{&path, field->json_name()};
        // Has to be asked first, because a map field is also a repeated one.
        if (field->is_map()) {
            ReadMap(*value, message, field, member);
        } else if (field->is_repeated()) {
            ReadList(*value, message, field, member);
        } else {
            ReadValue(*value, message, field, member);
        }
    }
}

// The parser has a callback that knows the depth, but with it a list of objects takes quadratic time.
bool NestsTooDeep(std::string_view text) {
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            // May drop below zero for unbalanced text, which the parser then refuses.
            --depth;
        }
    }
    return false;
}

// Folds only ASCII letters and does not depend on the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

void ReadJson(std::string_view text, Message& into) {
    const std::unique_ptr<Message> read(into.New());
    ReadMessage(ParseJson(text), *read, {nullptr, into.GetDescriptor()->name()});
    // Reached only when everything was read, so an error above leaves the target untouched. The
    // old content goes with the temporary message.
    into.GetReflection()->Swap(&into, read.get());
}

json ParseJson(std::string_view text) {
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != text.npos) throw JsonError("not JSON: a zero byte");
    if (NestsTooDeep(text)) throw JsonError(fmt::format("nested deeper than {}", kMaxJsonDepth));
    // The parser's own messages quote the text.
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        // Gives just the position, which is enough to find the fault without showing the text.
        throw JsonError(fmt::format("not JSON at byte {}", error.byte));
    } catch (const json::out_of_range&) {
        throw JsonError("a number is out of range");
    }
}

const json* FindMember(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const json* found = nullptr;
    for (const auto& [name, value] : object.get_ref<const json::object_t&>()) {
        if (name == key) return &value;
        // Goes on looking, as an exact match may still follow. If only "ID" and "Id" are there for
        // "id", the later one in the object's order, "Id", is returned. The pointer leads into the
        // object and lasts no longer than it.
        if (std::ranges::equal(name, key, {}, Lower, Lower)) found = &value;
    }
    return found;
}

}  // namespace reelpath
