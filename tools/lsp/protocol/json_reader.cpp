#include "protocol/json_reader.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>
#include <vector>

namespace zelcfg_tool {

namespace {

// Builds the value from the reader's events. `open_` holds the arrays and objects being
// filled, innermost last; a value is put into the innermost one (under the last key for an
// object). Pointers into the tree stay valid: a container gets no new member while one of
// its members is open.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
 public:
  explicit TreeBuilder(json* root) : root_(root) {}

  bool tooDeep() const { return tooDeep_; }

  bool Null() { return Put(json(nullptr)) != nullptr; }
  bool Bool(bool b) { return Put(json(b)) != nullptr; }
  bool Int(int i) { return Put(json(static_cast<int64_t>(i))) != nullptr; }
  bool Uint(unsigned u) { return Put(json(static_cast<uint64_t>(u))) != nullptr; }
  bool Int64(int64_t i) { return Put(json(i)) != nullptr; }
  bool Uint64(uint64_t u) { return Put(json(u)) != nullptr; }
  bool Double(double d) { return Put(json(d)) != nullptr; }
  bool String(const char* s, rapidjson::SizeType length, bool) {
    return Put(json(std::string(s, length))) != nullptr;
  }
  bool Key(const char* s, rapidjson::SizeType length, bool) {
    key_.assign(s, length);
    return true;
  }
  bool StartObject() { return Open(json::object()); }
  bool StartArray() { return Open(json::array()); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

 private:
  json* Put(json&& v) {
    if (open_.empty()) {
      *root_ = std::move(v);
      return root_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    json& slot = parent[key_];
    slot = std::move(v);
    return &slot;
  }

  bool Open(json&& container) {
    if (open_.size() >= kMaxJsonDepth) {
      tooDeep_ = true;
      return false;
    }
    open_.push_back(Put(std::move(container)));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  json* root_;
  std::vector<json*> open_;
  std::string key_;
  bool tooDeep_ = false;
};

}  // namespace

JsonReadStatus ReadJson(const std::string& body, json* value) {
  // The reader takes a zero byte for the end of its input; JSON holds none.
  if (body.find('\0') != std::string::npos) return JsonReadStatus::kInvalid;
  TreeBuilder builder(value);
  rapidjson::MemoryStream stream(body.data(), body.size());
  rapidjson::Reader reader;
  constexpr unsigned kFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;
  if (reader.Parse<kFlags>(stream, builder)) return JsonReadStatus::kValue;
  return builder.tooDeep() ? JsonReadStatus::kTooDeep : JsonReadStatus::kInvalid;
}

}  // namespace zelcfg_tool
