#include "core/TableStage.h"

#include <stdexcept>

using jsonread::ReadField;
using nlohmann::json;

bool FromJson(const json& j, TableMapTile& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "type", out.type, path, error) && ReadField(j, "x", out.x, path, error) &&
         ReadField(j, "y", out.y, path, error);
}

bool FromJson(const json& j, TableMap& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "tiles", out.tiles, path, error);
}

bool FromJson(const json& j, TableBlockTile& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "x", out.x, path, error) && ReadField(j, "y", out.y, path, error);
}

bool FromJson(const json& j, TableBlock& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) &&
         ReadField(j, "wait_posi_x", out.wait_posi_x, path, error) &&
         ReadField(j, "wait_posi_y", out.wait_posi_y, path, error) &&
         ReadField(j, "hint_posi_x", out.hint_posi_x, path, error) &&
         ReadField(j, "hint_posi_y", out.hint_posi_y, path, error) &&
         ReadField(j, "tiles", out.tiles, path, error);
}

bool FromJson(const json& j, TableStage& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) &&
         ReadField(j, "isEvenMap", out.isEvenMap, path, error) &&
         ReadField(j, "isEvenWaitBlock", out.isEvenWaitBlock, path, error) &&
         ReadField(j, "map", out.map, path, error) && ReadField(j, "blocks", out.blocks, path, error);
}

void to_json(json& j, const TableMapTile& v) {
  j = json{{"type", static_cast<int>(v.type)}, {"x", v.x}, {"y", v.y}};
}
void to_json(json& j, const TableMap& v) {
  j = json{{"tiles", v.tiles}};
}
void to_json(json& j, const TableBlockTile& v) {
  j = json{{"x", v.x}, {"y", v.y}};
}
void to_json(json& j, const TableBlock& v) {
  j = json{{"index", v.index},
           {"wait_posi_x", v.wait_posi_x},
           {"wait_posi_y", v.wait_posi_y},
           {"hint_posi_x", v.hint_posi_x},
           {"hint_posi_y", v.hint_posi_y},
           {"tiles", v.tiles}};
}
void to_json(json& j, const TableStage& v) {
  j = json{{"index", v.index},
           {"isEvenMap", v.isEvenMap},
           {"isEvenWaitBlock", v.isEvenWaitBlock},
           {"map", v.map},
           {"blocks", v.blocks}};
}

using jsonread::ReadOrThrow;

void from_json(const json& j, TableMapTile& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableMap& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableBlockTile& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableBlock& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableStage& v) {
  ReadOrThrow(j, v);
}
