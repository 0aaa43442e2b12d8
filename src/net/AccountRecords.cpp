/*
 * Turns the account requests into JSON text and reads the data of the replies. Each ToJson lists
 * its members under their wire keys for WriteRecord, and the to_json overloads convert the records
 * nested in them. Each Read goes through a RecordReader, which checks the data as a whole first
 * and then every member as it is fetched.
 */
#include "net/AccountRecords.h"

#include <fmt/format.h>

#include "api/Json.h"
#include "engine/system/Parse.h"
#include "net/RecordJson.h"

namespace reelpath {

// The JSON library finds these by their name and their record's namespace.

static void to_json(RecordJson& json, const BaseParams& record) {
    json = {{"appType", record.appType}, {"verName", OrNull(record.verName)}};
}

// These overloads are static instead of standing in the unnamed namespace below, because
// argument-dependent lookup ignores the using-directive that makes such a namespace's names
// visible.
static void to_json(RecordJson& json, const UserPassword& record) {
    json = {{"username", record.username}, {"password", record.password}};
}

static void to_json(RecordJson& json, const UserWubo& record) {
    json = {{"uid", record.uid}, {"sid", record.sid}};
}

static void to_json(RecordJson& json, const UserQavl& record) {
    json = {{"uid", record.uid}, {"accessToken", record.accessToken}};
}

static void to_json(RecordJson& json, const UserSteam& record) {
    json = {{"steamTicket", record.steamTicket}, {"steamIdentity", record.steamIdentity}};
}

namespace {

// Keeps the parsed data, so that one parse serves all the members of a record.
class RecordReader {
public:
    explicit RecordReader(std::string_view data) : json_(ParseJson(data)) {
        // Data such as [1] ends here, so the methods below can count on an object.
        if (!json_.is_object()) throw JsonError("the data is not an object");
    }

    // A missing or null member reads as empty, but one of another type, such as 5, throws.
    std::string Text(std::string_view key) const {
        const nlohmann::json* member = FindMember(json_, key);
        if (!member || member->is_null()) return {};
        if (!member->is_string()) throw JsonError(fmt::format("{} is not a text", key));
        return member->get<std::string>();
    }

    // A missing member reads as 0. Null does not count as missing here, unlike in Text.
    int Integer(std::string_view key) const {
        const nlohmann::json* member = FindMember(json_, key);
        if (!member) return 0;
        // A text is parsed as it stands and anything else from its JSON form, so "12" and 12 both
        // give 12.
        const auto number = ParseNumber<int>(member->is_string() ? member->get<std::string>() : member->dump());
        if (!number) throw JsonError(fmt::format("{} is not a 32-bit integer", key));
        return *number;
    }

private:
    nlohmann::json json_;
};

}  // namespace

// The caller must fill the credentials that `type` names, as the two are not compared here.
std::string UserLogin::ToJson() const {
    return WriteRecord({{"type", type},
                        {"userPassword", OrNull(userPassword)},
                        {"userWubo", OrNull(userWubo)},
                        {"userQavl", OrNull(userQavl)},
                        {"baseParams", baseParams},
                        {"userSteam", OrNull(userSteam)}});
}

std::string UserRegister::ToJson() const {
    return WriteRecord({{"username", username},
                        {"password", password},
                        {"ic", ic},
                        {"phone", OrNull(phone)},
                        {"baseParams", baseParams}});
}

std::string ChangePasswordReq::ToJson() const {
    return WriteRecord({{"baseParams", baseParams},
                        {"username", username},
                        {"old_password", old_password},
                        {"new_password", new_password}});
}

std::string ReqLoginOut::ToJson() const {
    return WriteRecord({{"baseParams", baseParams}});
}

UserLoginData UserLoginData::Read(std::string_view data) {
    const RecordReader reader(data);
    // The values fill the members in their declared order. Two texts swapped here would still
    // compile and land in each other's members.
    return {reader.Text("token"), reader.Text("userId"), reader.Text("nickName")};
}

UserRegData UserRegData::Read(std::string_view data) {
    return {RecordReader(data).Text("userId")};
}

UserInfoData UserInfoData::Read(std::string_view data) {
    const RecordReader reader(data);
    // The id's key is user_id in this data, but userId in that of sign-in and registration.
    return {reader.Text("user_id"),        reader.Text("username"), reader.Text("nickname"),
            reader.Integer("gender"),      reader.Text("avatar"),   reader.Integer("created_time"),
            reader.Integer("updated_time")};
}

}  // namespace reelpath
