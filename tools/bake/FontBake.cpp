#include "FontBake.h"

#include <hb-subset.h>
#include <hb.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

namespace {

const char* const kLanguages[] = {"KO", "EN", "ES", "RU", "ZH", "HI", "DE", "JA", "FR", "ID", "PT"};
const char* const kNotoDir = "/usr/share/fonts/truetype/noto/";
const char* const kCjkDir = "/usr/share/fonts/opentype/noto/";

// One output face: where it comes from and which characters it keeps.
struct FaceJob {
  std::string source;           // font file
  unsigned index = 0;           // face inside a collection
  std::string out;              // file name under fonts/
  std::string script;           // shaping script the runtime must set, "" for none
  std::set<uint32_t> chars;     // courtesy ranges, kept where the face has them
  std::set<uint32_t> required;  // the texts' own characters: each must have a glyph
};

std::vector<uint32_t> DecodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
      ++i;
      continue;
    }
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

void AddRange(std::set<uint32_t>& set, uint32_t from, uint32_t to) {
  for (uint32_t c = from; c <= to; ++c) set.insert(c);
}

void AddText(std::set<uint32_t>& set, const std::string& text) {
  for (uint32_t c : DecodeUtf8(text))
    if (c >= 0x20) set.insert(c);
}

// Ranges every face keeps, so numbers, punctuation and names typed in Latin always draw.
void AddCommon(std::set<uint32_t>& set) {
  AddRange(set, 0x20, 0x7E);
  AddRange(set, 0xA0, 0xFF);
  AddRange(set, 0x2010, 0x2027);
  AddRange(set, 0x2030, 0x203A);
  set.insert(0x20AC);
  set.insert(0x2122);
  set.insert(0x2605);  // black star
  set.insert(0x2606);
  set.insert(0xFFFD);
}

// Texts of one column of the language table (all rows), or nothing when the table is missing.
std::map<std::string, std::string> ReadColumns(const std::string& table_path) {
  std::map<std::string, std::string> columns;
  std::ifstream in(table_path);
  if (!in) return columns;
  const nlohmann::json table = nlohmann::json::parse(in);
  for (const auto& row : table) {
    for (const char* lang : kLanguages) {
      if (row.contains(lang) && row[lang].is_string()) columns[lang] += row[lang].get<std::string>() + "\n";
    }
  }
  return columns;
}

// The code points of the face that have a glyph.
std::set<uint32_t> Coverage(hb_face_t* face) {
  hb_set_t* u = hb_set_create();
  hb_face_collect_unicodes(face, u);
  std::set<uint32_t> out;
  hb_codepoint_t cp = HB_SET_VALUE_INVALID;
  while (hb_set_next(u, &cp)) out.insert(cp);
  hb_set_destroy(u);
  return out;
}

size_t Subset(const FaceJob& job, const std::string& out_dir, std::vector<uint32_t>& missing) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(job.source.c_str());
  if (!blob) throw std::runtime_error("cannot read font " + job.source);
  hb_face_t* face = hb_face_create(blob, job.index);
  const std::set<uint32_t> covered = Coverage(face);
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  hb_set_t* unicodes = hb_subset_input_unicode_set(input);
  for (uint32_t c : job.chars)
    if (covered.count(c)) hb_set_add(unicodes, c);
  for (uint32_t c : job.required) {
    if (covered.count(c))
      hb_set_add(unicodes, c);
    else
      missing.push_back(c);
  }
  // Keep every layout feature: Devanagari needs its conjunct and mark features to shape at all.
  hb_set_t* features = hb_subset_input_set(input, HB_SUBSET_SETS_LAYOUT_FEATURE_TAG);
  hb_set_clear(features);
  hb_set_invert(features);
  // Keep the copyright and licence entries of the name table.
  hb_set_t* names = hb_subset_input_set(input, HB_SUBSET_SETS_NAME_ID);
  for (unsigned id : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 13u, 14u}) hb_set_add(names, id);
  // Keep the outline of the missing-glyph box; drop hinting bytecode (phones render unhinted anyway).
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NOTDEF_OUTLINE | HB_SUBSET_FLAGS_NO_HINTING);
  hb_face_t* sub = hb_subset_or_fail(face, input);
  if (!sub) throw std::runtime_error("subsetting failed for " + job.source);
  hb_blob_t* out = hb_face_reference_blob(sub);
  unsigned len = 0;
  const char* data = hb_blob_get_data(out, &len);
  std::ofstream f(out_dir + "/" + job.out, std::ios::binary);
  f.write(data, len);
  if (!f) throw std::runtime_error("cannot write " + out_dir + "/" + job.out);
  hb_blob_destroy(out);
  hb_face_destroy(sub);
  hb_subset_input_destroy(input);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return len;
}

}  // namespace

void BakeFonts(const FontBakeOptions& opt) {
  fs::create_directories(opt.out_dir);
  // Start clean so a face the bake no longer uses does not linger in the package.
  for (const auto& entry : fs::directory_iterator(opt.out_dir)) {
    const auto ext = entry.path().extension();
    if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") fs::remove(entry.path());
  }
  std::map<std::string, std::string> texts = ReadColumns(opt.language_table);
  {
    std::ifstream in(opt.samples);
    if (!in) throw std::runtime_error("cannot read " + opt.samples);
    const nlohmann::json samples = nlohmann::json::parse(in);
    for (const auto& [lang, line] : samples.at("samples").items())
      texts[lang] += line.get<std::string>() + "\n";
    // Whole documents shown in one language (the Korean terms), below the assets folder.
    const fs::path assets = fs::path(opt.samples).parent_path().parent_path();
    if (samples.contains("documents"))
      for (const auto& [lang, files] : samples.at("documents").items())
        for (const auto& file : files) {
          std::ifstream doc(assets / file.get<std::string>(), std::ios::binary);
          if (!doc) throw std::runtime_error("cannot read " + (assets / file.get<std::string>()).string());
          std::ostringstream all;
          all << doc.rdbuf();
          texts[lang] += all.str() + "\n";
        }
  }

  nlohmann::json index;
  size_t total = 0;
  for (const char* weight : {"Regular", "Bold"}) {
    const std::string w = weight;
    std::map<std::string, FaceJob> jobs;
    FaceJob latin{std::string(kNotoDir) + "NotoSans-" + w + ".ttf", 0, "NotoSans-" + w + ".ttf", "", {}, {}};
    AddCommon(latin.chars);
    AddRange(latin.chars, 0x100, 0x24F);  // Latin Extended-A and -B
    AddRange(latin.chars, 0x300, 0x36F);  // combining accents
    AddRange(latin.chars, 0x400, 0x4FF);  // Cyrillic
    jobs["latin"] = latin;
    auto cjk = [&](unsigned face, const std::string& tag) {
      FaceJob j{std::string(kCjkDir) + "NotoSansCJK-" + w + ".ttc",
                face,
                "NotoSansCJK" + tag + "-" + w + ".otf",
                "",
                {},
                {}};
      AddCommon(j.chars);
      AddRange(j.chars, 0x3000, 0x303F);  // CJK punctuation
      AddRange(j.chars, 0xFF01, 0xFF5E);  // full-width forms
      return j;
    };
    jobs["JA"] = cjk(0, "jp");
    AddRange(jobs["JA"].chars, 0x3041, 0x30FF);  // every kana
    jobs["KO"] = cjk(1, "kr");
    AddRange(jobs["KO"].chars, 0x3131, 0x318E);  // compatibility jamo
    jobs["ZH"] = cjk(2, "sc");
    // Hindi texts mix Devanagari with Latin theme names; Lohit Devanagari draws both (one weight only,
    // so bold Hindi uses it too).
    FaceJob deva{"/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
                 0,
                 "Lohit-Devanagari.ttf",
                 "Deva",
                 {},
                 {}};
    AddCommon(deva.chars);
    AddRange(deva.chars, 0x900, 0x97F);
    AddRange(deva.chars, 0xA8E0, 0xA8FF);
    AddRange(deva.chars, 0x200C, 0x200D);
    deva.chars.insert(0x25CC);  // dotted circle the shaper draws under a stray mark
    jobs["HI"] = deva;

    auto job_of = [](const std::string& lang) -> std::string {
      return (lang == "JA" || lang == "KO" || lang == "ZH" || lang == "HI") ? lang : "latin";
    };
    for (const char* lang : kLanguages) AddText(jobs[job_of(lang)].required, texts[lang]);

    nlohmann::json faces;
    for (auto& [key, job] : jobs) {
      std::vector<uint32_t> missing;
      const size_t bytes = Subset(job, opt.out_dir, missing);
      total += bytes;
      if (!missing.empty()) {
        std::ostringstream msg;
        msg << "hexfit-bake: warning: " << job.out << " has no glyph for";
        for (uint32_t c : missing) msg << " U+" << std::hex << std::uppercase << c;
        std::cerr << msg.str() << "\n";
      }
    }
    nlohmann::json entries;
    for (const char* lang : kLanguages) {
      const FaceJob& j = jobs[job_of(lang)];
      entries[lang] = {{"file", j.out}, {"index", 0}, {"script", j.script}};
    }
    entries["default"] = {{"file", jobs["latin"].out}, {"index", 0}, {"script", ""}};
    index[w == "Regular" ? "regular" : "bold"] = entries;
  }
  // The fonts travel with their licence (SIL Open Font License 1.1).
  fs::copy_file("/usr/share/doc/fonts-noto-core/copyright", opt.out_dir + "/LICENSE-noto-core.txt",
                fs::copy_options::overwrite_existing);
  fs::copy_file("/usr/share/doc/fonts-noto-cjk/copyright", opt.out_dir + "/LICENSE-noto-cjk.txt",
                fs::copy_options::overwrite_existing);
  fs::copy_file("/usr/share/doc/fonts-lohit-deva/copyright", opt.out_dir + "/LICENSE-lohit-devanagari.txt",
                fs::copy_options::overwrite_existing);
  std::ofstream out(opt.out_dir + "/fonts.json");
  out << index.dump(1) << "\n";
  if (!out) throw std::runtime_error("cannot write fonts.json");
  std::cout << "hexfit-bake: fonts " << total / 1024 << " KB\n";
}

}  // namespace bake
