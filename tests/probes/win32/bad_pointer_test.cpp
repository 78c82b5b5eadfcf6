// Every public call that takes a string or an object pointer, called with a pointer to a page
// that cannot be read (or, for an object written to, one that cannot be written): the call
// probes the pointer and refuses it as the header says (-2, null, 0 or nothing changed)
// instead of faulting. Run against the DLL itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "support/test_files.h"
#include "zelcfg.h"

namespace {

// A page of no access and a read-only page, each released at the end.
class Page {
 public:
  // The page starts writable so that the text can be copied in, and only then takes the requested
  // protection; the copy would fault on a page already closed to writing. Under PAGE_READONLY the
  // text stays readable and only a write faults.
  explicit Page(DWORD protection) {
    page_ = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    std::strcpy(static_cast<char*>(page_), "text");
    DWORD old = 0;
    VirtualProtect(page_, 4096, protection, &old);
  }
  // MEM_RELEASE requires a size of 0 and the address VirtualAlloc returned, and gives back the
  // whole reservation whatever its protection is now.
  ~Page() { VirtualFree(page_, 0, MEM_RELEASE); }
  // Gives the page's address the pointer type a call expects, which also selects among overloads.
  // No T is ever constructed there, so the result is only for handing on.
  template <typename T>
  T* As() const {
    return static_cast<T*>(page_);
  }

 private:
  void* page_;
};

// One table row: the name labels failures, and the function makes its own objects, so rows share
// nothing but the two pages.
struct Call {
  const char* name;
  // The page of no access comes first and the read-only one second; swapping them would let reads
  // through that the rows expect to be refused.
  std::function<void(const Page& none, const Page& readOnly)> run;
};

std::string Example(const char* name) { return zel_test::ExamplePath(name); }

// Gives the fault examinations a valid callback, so that the text or path pointer is the only bad
// argument.
void ZEL_STDCALL IgnoreFault(const ZELFAULT*, void*) {}

// These rows only pass strings to be read, so each uses the page of no access and leaves the
// read-only page unnamed.
const Call kStringCalls[] = {
    {"StrSafeCopy", [](const Page& p, const Page&) {
       // Known text in the destination shows that a refused copy neither clears nor overwrites it.
       char dst[16] = "keep";
       EXPECT_EQ(StrSafeCopy(dst, p.As<char>(), sizeof dst), nullptr);
       EXPECT_STREQ(dst, "keep");
     }},
    {"ZelTextToBinRadServer", [](const Page& p, const Page&) {
       _ZELDVSSERVER servers[2];
       EXPECT_EQ(ZelTextToBinRadServer(p.As<char>(), servers, 2), -2);
     }},
    {"ZelTgtStnInfo Load Examine Save SetProjectName", [](const Page& p, const Page&) {
       ZelTgtStnInfo info;
       EXPECT_EQ(info.Load(p.As<char>()), -2);
       EXPECT_EQ(info.Examine(p.As<char>(), nullptr), -2);
       EXPECT_EQ(info.Save(p.As<char>(), nullptr), -2);
       EXPECT_EQ(info.SetProjectName(p.As<char>()), -2);
       // A good name must still be accepted after the four refusals, which shows that the object
       // stays usable.
       ASSERT_EQ(info.SetProjectName("P"), 0);
       // An unreadable header is no header.
       EXPECT_EQ(info.Save(zel_test::TempPath("header.cfg").c_str(), p.As<char>()), 0);
     }},
    {"ZelStnInfo Load Examine Save SetProjectName SetCmnt", [](const Page& p, const Page&) {
       ZelStnInfo list;
       EXPECT_EQ(list.Load(p.As<char>()), -2);
       EXPECT_EQ(list.Examine(p.As<char>(), nullptr), -2);
       EXPECT_EQ(list.Save(p.As<char>()), -2);
       EXPECT_EQ(list.SetProjectName(p.As<char>()), -2);
       // The comment is set to a known text first; otherwise a refused call that cleared it would
       // go unnoticed.
       ASSERT_EQ(list.SetCmnt("kept"), 0);
       EXPECT_EQ(list.SetCmnt(p.As<char>()), -2);
       EXPECT_STREQ(list.QueryCmnt(), "kept");
     }},
    {"ZelStn SetLogPath", [](const Page& p, const Page&) {
       ZelStn stn;
       ASSERT_EQ(stn.SetLogPath("C:\\kept"), 0);
       EXPECT_EQ(stn.SetLogPath(p.As<char>()), -2);
       EXPECT_STREQ(stn.QueryLogPath(), "C:\\kept");
     }},
    {"loads and examinations from memory and with a fault sink", [](const Page& p, const Page&) {
       const ZelFaultSink sink = IgnoreFault;
       ZelTgtStnInfo info;
       ZelStnInfo list;
       ZelStnTypeInfo types;
       // The size of 16 claims bytes to read, so the call cannot pass the pointer over as an empty
       // buffer.
       EXPECT_EQ(info.LoadBuffer("n", p.As<char>(), 16), -2);
       EXPECT_EQ(list.LoadBuffer("n", p.As<char>(), 16), -2);
       EXPECT_EQ(types.LoadBuffer("n", p.As<char>(), 16), -2);
       // Here the roles change: the name is the bad pointer, while the text is good and its size
       // exact, 7 bytes for "INFO,5" and the line feed.
       EXPECT_EQ(info.LoadBuffer(p.As<char>(), "INFO,5\n", 7), -2);
       EXPECT_EQ(info.ExamineBufferFaults("n", p.As<char>(), 16, sink, nullptr), -2);
       EXPECT_EQ(list.ExamineBufferFaults("n", p.As<char>(), 16, sink, nullptr), -2);
       EXPECT_EQ(types.ExamineBufferFaults("n", p.As<char>(), 16, sink, nullptr), -2);
       EXPECT_EQ(info.ExamineFaults(p.As<char>(), sink, nullptr), -2);
       EXPECT_EQ(list.ExamineFaults(p.As<char>(), sink, nullptr), -2);
       EXPECT_EQ(types.ExamineFaults(p.As<char>(), sink, nullptr), -2);
     }},
    {"ZelReplaceFileContents", [](const Page& p, const Page&) {
       const std::string path = zel_test::TempPath("replaced.txt");
       // Each call has one bad argument: first the path with a good byte to write, then the
       // contents with a good path.
       EXPECT_EQ(ZelReplaceFileContents(p.As<char>(), "x", 1), -2);
       EXPECT_EQ(ZelReplaceFileContents(path.c_str(), p.As<char>(), 16), -2);
     }},
    {"ZelStnSlot FindStn(name)", [](const Page& p, const Page&) {
       ZelStnInfo list;
       // The search runs on a loaded list, since an empty one could answer null without ever
       // looking at the name.
       ASSERT_EQ(list.Load(Example("station_list_plant.cfg").c_str()), 0);
       EXPECT_EQ(list.m_StnSlot.FindStn(p.As<char>()), nullptr);
     }},
    {"ZelStnTypeInfo Load Examine Find, ZelStnTypeIdValueFromName", [](const Page& p, const Page&) {
       ZelStnTypeInfo types;
       EXPECT_EQ(types.Load(p.As<char>()), -2);
       EXPECT_EQ(types.Examine(p.As<char>(), nullptr), -2);
       EXPECT_EQ(types.Find(p.As<char>()), nullptr);
       EXPECT_EQ(ZelStnTypeIdValueFromName(p.As<char>()), 0);
     }},
    {"ZelSysStnInfo Load(path) Load(computer, folder)", [](const Page& p, const Page&) {
       ZelSysStnInfo revision;
       // The load by path reports the bad pointer as -4, unlike the load by computer and folder,
       // which reports a bad computer name as -2 even when the folder is null.
       EXPECT_EQ(revision.Load(p.As<char>()), -4);
       EXPECT_EQ(revision.Load(p.As<char>(), "folder"), -2);
       EXPECT_EQ(revision.Load(p.As<char>(), nullptr), -2);
       EXPECT_LT(revision.Load("nohost", p.As<char>()), 0);  // the default folder decides
     }},
    {"ZelCompareTgtStnInfo", [](const Page& p, const Page&) {
       const std::string a = Example("target_plant.cfg");
       const std::string report = zel_test::TempPath("report.txt");
       // The preset 7 must outlast all three refusals, each with the bad pointer in a different
       // position, to show that the verdict is not written.
       int32_t verdict = 7;
       EXPECT_EQ(ZelCompareTgtStnInfo(p.As<char>(), a.c_str(), a.c_str(), &verdict), -2);
       EXPECT_EQ(ZelCompareTgtStnInfo(report.c_str(), p.As<char>(), a.c_str(), &verdict), -2);
       EXPECT_EQ(ZelCompareTgtStnInfo(report.c_str(), a.c_str(), p.As<char>(), &verdict), -2);
       EXPECT_EQ(verdict, 7);
     }},
    {"ZelTgtStn text setters", [](const Page& p, const Page&) {
       ZelTgtStn stn;
       // Six different texts go in first, so that a refused setter which clears or alters a field
       // changes the object.
       stn.CopyStnType("T");
       stn.SetStnName("N");
       stn.SetEtherHostName("EH");
       stn.SetEtherIpAddress("EI");
       stn.SetXnetHostName("XH");
       stn.SetXnetIpAddress("XI");
       // The setters' results are not looked at, so a copy taken here is compared byte for byte
       // with the station after the six bad calls.
       const ZelTgtStn before = stn;
       stn.CopyStnType(p.As<char>());
       stn.SetStnName(p.As<char>());
       stn.SetEtherHostName(p.As<char>());
       stn.SetEtherIpAddress(p.As<char>());
       stn.SetXnetHostName(p.As<char>());
       stn.SetXnetIpAddress(p.As<char>());
       EXPECT_EQ(std::memcmp(&stn, &before, sizeof stn), 0);
     }},
};

// These rows use both pages: no access for objects to be read, and read-only for results, where a
// probe that merely reads would pass and the later write would fault.
const Call kObjectCalls[] = {
    {"ZelTgtStn Import Export", [](const Page& p, const Page& ro) {
       ZelTgtStn stn;
       stn.SetStnName("N");
       stn.Import(p.As<ZelTgtStn>());
       EXPECT_STREQ(stn.StnName(), "N");
       // Nothing is checked after the exports: returning without a fault is the whole test. The
       // same holds for the other exports in this table.
       stn.Export(p.As<ZelTgtStn>());
       stn.Export(ro.As<ZelTgtStn>());
     }},
    {"ZelTgtStn element queries", [](const Page& p, const Page& ro) {
       ZelTgtStn stn;
       stn.SetGroup(0xFFFF);
       stn.SetEditableDevMap();
       stn.SetEditableElements(1);
       EXPECT_EQ(stn.QueryElement(0, 40, ro.As<int>()), -2);
       EXPECT_EQ(stn.QueryElement(40, p.As<int>()), -2);
       uint32_t element = 0xFFFFFFFF;
       int hku = -1;
       // Two results are written through pointers, so each is bad in turn while the other points
       // to a real variable.
       EXPECT_EQ(stn.FindNextElement(p.As<int>(), &element), -2);
       EXPECT_EQ(stn.FindNextElement(&hku, ro.As<uint32_t>()), -2);
       EXPECT_EQ(stn.QueryElementsCount(0, ro.As<ZELELEMENTSCOUNT>()), -2);
     }},
    {"ZelTgtStnInfo Import Export Enum", [](const Page& p, const Page& ro) {
       ZelTgtStnInfo info;
       ASSERT_EQ(info.Load(Example("target_plant.cfg").c_str()), 0);
       const int32_t count = info.m_lNumStn;
       // The two calls reach different overloads through the pointer type; neither may change the
       // count taken from the loaded file.
       info.Import(p.As<ZelTgtStnInfo>());
       info.Import(p.As<ZelStnSlot>());
       EXPECT_EQ(info.m_lNumStn, count);
       info.Export(p.As<ZelTgtStnInfo>());
       info.Export(ro.As<ZelTgtStnInfo>());
       EXPECT_EQ(info.Enum(0, ro.As<ZelTgtStn*>()), -2);
     }},
    {"ZelStn Import Export ImportTgtStn ExportTgtStn SetMonitor",
     [](const Page& p, const Page& ro) {
       ZelStn stn;
       // The name is the witness for the three calls below that would take data from the bad page.
       stn.m_TgtStn.SetStnName("N");
       stn.Import(p.As<ZelStn>());
       stn.ImportTgtStn(p.As<ZelTgtStn>());
       stn.SetMonitor(p.As<ZelStn>());
       EXPECT_STREQ(stn.m_TgtStn.StnName(), "N");
       stn.Export(p.As<ZelStn>());
       stn.Export(ro.As<ZelStn>());
       stn.ExportTgtStn(p.As<ZelTgtStn>());
       stn.ExportTgtStn(ro.As<ZelTgtStn>());
     }},
    {"ZelStnSlot Import DeepImport Export Append Insert MakeEditableElements QueryGroupCount",
     [](const Page& p, const Page& ro) {
       ZelStnSlot slot;
       slot.Import(p.As<ZelStnSlot>());
       slot.DeepImport(p.As<ZelStnSlot>());
       slot.Export(p.As<ZelStnSlot>());
       slot.Export(ro.As<ZelStnSlot>());
       EXPECT_EQ(slot.Append(p.As<ZelStn>()), -2);
       EXPECT_EQ(slot.Insert(p.As<ZelStn>()), -2);
       // Neither the refused append nor the refused insert may have counted a station in the new
       // slot.
       EXPECT_EQ(slot.m_lNumStn, 0);
       EXPECT_EQ(slot.MakeEditableElements(ro.As<ZelTgtStn>()), -2);
       slot.QueryGroupCount(ro.As<_ZELGROUPCOUNT>());
     }},
    {"ZelStnInfo Import DeepImport Export", [](const Page& p, const Page& ro) {
       ZelStnInfo list;
       ASSERT_EQ(list.Load(Example("station_list_plant.cfg").c_str()), 0);
       const int32_t count = list.m_StnSlot.m_lNumStn;
       list.Import(p.As<ZelStnInfo>());
       list.DeepImport(p.As<ZelStnInfo>());
       EXPECT_EQ(list.m_StnSlot.m_lNumStn, count);
       list.Export(p.As<ZelStnInfo>());
       list.Export(ro.As<ZelStnInfo>());
     }},
    {"ZelStnType and ZelStnTypeInfo Import Export Enum", [](const Page& p, const Page& ro) {
       ZelStnType type;
       type.Import(p.As<ZelStnType>());
       type.Export(p.As<ZelStnType>());
       type.Export(ro.As<ZelStnType>());
       ZelStnTypeInfo types;
       types.Import(p.As<ZelStnTypeInfo>());
       types.Export(p.As<ZelStnTypeInfo>());
       types.Export(ro.As<ZelStnTypeInfo>());
       EXPECT_EQ(types.Enum(0, ro.As<ZelStnType*>()), -2);
     }},
    {"ZelSysStnInfo Import", [](const Page& p, const Page&) {
       ZelSysStnInfo revision;
       revision.Import(p.As<ZelSysStnInfo>());
       EXPECT_EQ(revision.m_lNumStn, 0);
     }},
    {"dumps of a time and of a station list", [](const Page& p, const Page&) {
       FILE* out = zel_test::OpenScratchStream();
       ASSERT_NE(out, nullptr);
       ZelDbgDumpSystemTime(p.As<SYSTEMTIME>(), out);
       ZelADbgDumpTgtStns(p.As<ZelTgtStn* const>(), out);
       // The array itself is readable and its first entry is the bad pointer, whereas the call
       // above passes an array that cannot be read.
       ZelTgtStn* const badEntry[] = {p.As<ZelTgtStn>(), nullptr};
       ZelADbgDumpTgtStns(badEntry, out);
       // A position of 0 in the scratch stream shows that none of the three dumps wrote even a
       // heading.
       EXPECT_EQ(std::ftell(out), 0);
       std::fclose(out);
     }},
    {"buffers of the message, element name and server list calls",
     [](const Page& p, const Page& ro) {
       EXPECT_EQ(ZelQueryErrMsg(-1, ro.As<char>(), 64), -2);
       EXPECT_EQ(ZelQueryElementName(64, p.As<char>(), 8), -2);
       _ZELDVSSERVER server = {"S", 1};
       char text[64];
       // The destination is bad first, then the source, each beside a good counterpart; the last
       // call reverses the direction, with good text and a read-only server array.
       EXPECT_EQ(ZelBinToTextRadServer(ro.As<char>(), 64, &server, 1), -2);
       EXPECT_EQ(ZelBinToTextRadServer(text, sizeof text, p.As<_ZELDVSSERVER>(), 1), -2);
       EXPECT_EQ(ZelTextToBinRadServer("S:1;", ro.As<_ZELDVSSERVER>(), 1), -2);
     }},
};

// Runs every call of the table on a page of no access and a read-only page.
template <size_t N>
void RunWithBadPages(const Call (&calls)[N]) {
  // Both pages outlive the loop and serve every row, which works because no row can write to them.
  const Page none(PAGE_NOACCESS);
  const Page readOnly(PAGE_READONLY);
  for (const Call& call : calls) {
    // The name tells which row failed. A failed ASSERT returns from that row's function only, so
    // the rows after it still run.
    SCOPED_TRACE(call.name);
    call.run(none, readOnly);
  }
}

// Each of the two tests makes its own pair of pages, so the tables can be run separately and in
// either order.
TEST(BadPointers, EveryCallThatTakesAStringProbesIt) { RunWithBadPages(kStringCalls); }

TEST(BadPointers, EveryCallThatTakesAnObjectProbesIt) { RunWithBadPages(kObjectCalls); }

}  // namespace
