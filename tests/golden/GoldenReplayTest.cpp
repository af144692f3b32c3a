// Golden replays: seeded driver scripts of the shipped content with the output
// they gave when recorded, and a listing of the layers generated for a range of
// seeds. Any difference is a change of behaviour; the test names the first
// differing line. PELTO_GOLDEN_UPDATE=1 rewrites the expected files on purpose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DriverRun.h"

namespace pelto::test {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

fs::path GoldenDir() { return fs::path(Fixture("")).parent_path().parent_path() / "golden"; }

bool Updating() {
  const char* v = std::getenv("PELTO_GOLDEN_UPDATE");
  return v && std::string(v) == "1";
}

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream ss(text);
  for (std::string l; std::getline(ss, l);) out.push_back(l);
  return out;
}

// The driver's arguments from a leading "# args: ..." line.
std::vector<std::string> ScriptArgs(const std::string& script) {
  std::vector<std::string> args;
  const std::string mark = "# args:";
  if (script.rfind(mark, 0) != 0) return args;
  std::istringstream ss(script.substr(mark.size(), script.find('\n') - mark.size()));
  for (std::string a; ss >> a;) args.push_back(a);
  return args;
}

// Compares `actual` with the expected file (or rewrites it when updating).
void ExpectGolden(const fs::path& expected, const std::string& actual) {
  if (Updating()) {
    std::ofstream(expected, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(fs::exists(expected)) << expected << " is missing; record it with PELTO_GOLDEN_UPDATE=1";
  std::vector<std::string> want = Lines(ReadFile(expected)), got = Lines(actual);
  for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    std::string w = i < want.size() ? want[i] : "<end of output>";
    std::string g = i < got.size() ? got[i] : "<end of output>";
    ASSERT_EQ(w, g) << expected.filename().string() << " differs first at line " << i + 1;
  }
}

std::vector<fs::path> Scripts() {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(GoldenDir() / "runs"))
    if (e.path().extension() == ".txt") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

class GoldenReplay : public ::testing::TestWithParam<fs::path> {};

TEST_P(GoldenReplay, ReplaysAsRecorded) {
  std::string script = ReadFile(GetParam());
  DriverResult r = RunDriverOffline(script, ScriptArgs(script));
  EXPECT_EQ(r.exitCode, 0) << GetParam().filename().string() << " stopped early";
  fs::path out = GetParam();
  ExpectGolden(out.replace_extension(".out"), r.out);
}

// Frame by frame (--no-skip) every recorded line comes out the same: jumping
// over idle frames moves no hook.
TEST_P(GoldenReplay, FrameByFrameReplaysTheSame) {
  std::string script = ReadFile(GetParam());
  std::vector<std::string> args = ScriptArgs(script);
  args.push_back("--no-skip");
  DriverResult r = RunDriverOffline(script, args);
  EXPECT_EQ(r.exitCode, 0) << GetParam().filename().string() << " stopped early";
  if (Updating()) return;
  fs::path out = GetParam();
  ExpectGolden(out.replace_extension(".out"), r.out);
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenReplay, ::testing::ValuesIn(Scripts()), [](const auto& info) {
  std::string n = info.param.stem().string();
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

// One line of the layer listing: where each monster and element lies.
std::string Describe(const Json& s) {
  std::ostringstream o;
  o << "layer " << s["layer"] << " level " << s["level"] << " mapskill " << s["mapskill"] << ":";
  for (auto& m : s["monsters"])
    o << " m" << m["id"] << "@" << m["cell"] << "(hp" << m["hp"] << " atk" << m["atk"] << " def" << m["def"] << " act"
      << m["maxact"] << ")";
  o << " |";
  for (auto& e : s["elements"]) o << " e" << e["id"] << "@" << e["cell"] << (e["locked"].get<bool>() ? "L" : "");
  return o.str();
}

TEST(GoldenLayers, GeneratedLayersForSeedsOneToTwenty) {
  const int layers[] = {1, 10, 20, 30};
  std::string script;
  for (int seed = 1; seed <= 20; ++seed)
    for (int level = 0; level <= 2; ++level) {
      script += "seed " + std::to_string(seed) + "\nnewrun 1 " + std::to_string(level) + "\n";
      for (int layer : layers) script += (layer == 1 ? "" : "layer " + std::to_string(layer) + "\n") + "state\n";
    }
  DriverResult r = RunDriverOffline(script);
  ASSERT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 400 ? r.out.size() - 400 : 0);
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 20u * 3u * 4u);
  std::string listing;
  for (size_t i = 0; i < states.size(); ++i)
    listing += "seed " + std::to_string(i / 12 + 1) + " " + Describe(states[i]) + "\n";
  ExpectGolden(GoldenDir() / "layers.txt", listing);
}

}  // namespace
}  // namespace pelto::test
