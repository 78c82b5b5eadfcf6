// ZelStnSlot: the station order, growth, packing, removal, ownership of shared and copied
// stations, lookups, walks, and the import into a target station configuration.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "stnlist_test_util.h"
#include "zelcfg.h"

namespace {

using stnlist_test::CaptureStream;
using stnlist_test::NewStation;

constexpr uint32_t kDisable = ZelStn::kDisableMask;
constexpr uint32_t kBaby = ZelStn::kBabyMask;
constexpr uint32_t kGhost = ZelStn::kGhostMask;

// A slot array that owns its stations, as a station list holds them.
struct OwningSlot {
  // Ownership is switched on before any station goes in, so the slot's destructor destroys the
  // stations even when a failed ASSERT leaves the test early.
  OwningSlot() { slot.SetAutoDelete(1); }
  ZelStnSlot slot;
};

struct Key {
  uint16_t domainNo;
  uint16_t stnNo;
  uint32_t flags;
  // Compares the full 16-bit numbers and the whole flag word, which is stricter than the sort
  // order: 257 and 1 have the same low byte but are different keys here.
  bool operator==(const Key& o) const {
    return domainNo == o.domainNo && stnNo == o.stnNo && flags == o.flags;
  }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Key.
// std::hex is sticky, hence the std::dec, without which later numbers in the same message would
// come out in hex.
std::ostream& operator<<(std::ostream& os, const Key& k) {
  return os << "(" << k.domainNo << "," << k.stnNo << ",0x" << std::hex << k.flags << std::dec
            << ")";
}

// Reads the first m_lNumStn entries and dereferences them without a null check, so call it on a
// packed array; a hole among those entries would crash the test.
std::vector<Key> Keys(const ZelStnSlot& slot) {
  std::vector<Key> keys;
  for (int32_t i = 0; i < slot.m_lNumStn; ++i) {
    const ZelStn* s = slot.m_ppStn[i];
    keys.push_back({s->m_TgtStn.m_wDomainNo, s->m_TgtStn.m_wStnNo, s->m_dwFlags});
  }
  return keys;
}

// Insertion in any order gives the station order: domain, then station, each as a signed
// byte (128 to 255 first), then Disable, Baby and Ghost, 0 before 1.
struct OrderCase {
  // Becomes the suffix of the generated test name, so it must be unique within the suite and made
  // of letters, digits or underscores.
  const char* name;
  std::vector<Key> inserted;
  std::vector<Key> expected;
};

class StationOrderTest : public testing::TestWithParam<OrderCase> {};

// Covers the order after the last Insert. IsValid is checked separately because it does not vouch
// for the order: SlotCompress below gets 1 from it for a packed but unsorted array.
TEST_P(StationOrderTest, InsertKeepsTheStationOrder) {
  const OrderCase& c = GetParam();
  OwningSlot owner;
  for (const Key& k : c.inserted) {
    ASSERT_EQ(owner.slot.Insert(NewStation(k.domainNo, k.stnNo, k.flags)), 0);
  }
  EXPECT_EQ(Keys(owner.slot), c.expected);
  EXPECT_EQ(owner.slot.IsValid(), 1);
}

// The same order is reached by Append and Sort.
TEST_P(StationOrderTest, SortGivesTheSameOrder) {
  const OrderCase& c = GetParam();
  OwningSlot owner;
  for (const Key& k : c.inserted) {
    ASSERT_EQ(owner.slot.Append(NewStation(k.domainNo, k.stnNo, k.flags)), 0);
  }
  EXPECT_EQ(owner.slot.Sort(), 0);
  EXPECT_EQ(Keys(owner.slot), c.expected);
}

// As signed bytes 128 is -128 and 255 is -1, so stations 128, 255, 1, 64, 127 is ascending order.
// Domain 257 is 0x101 with low byte 1, which puts it between 0 and 2. Among the flags, Disable
// outweighs Baby and Baby outweighs Ghost, so one station number sorts as 0, Ghost (4), Baby (2),
// Disable (1), not by the value of the flag word. In the last case the flags 0x38 and 0x80000000
// must not matter, so the station number decides.
INSTANTIATE_TEST_SUITE_P(
    Keys, StationOrderTest,
    testing::Values(
        OrderCase{"ByDomainThenStation",
                  {{2, 1, 0}, {1, 5, 0}, {1, 3, 0}},
                  {{1, 3, 0}, {1, 5, 0}, {2, 1, 0}}},
        OrderCase{"Domain255First",
                  {{2, 1, 0}, {1, 5, 0}, {255, 255, 0}, {1, 3, 0}},
                  {{255, 255, 0}, {1, 3, 0}, {1, 5, 0}, {2, 1, 0}}},
        OrderCase{"StationNumbersAsSignedBytes",
                  {{1, 64, 0}, {1, 255, 0}, {1, 1, 0}, {1, 128, 0}, {1, 127, 0}},
                  {{1, 128, 0}, {1, 255, 0}, {1, 1, 0}, {1, 64, 0}, {1, 127, 0}}},
        OrderCase{"OnlyTheLowByteCounts",
                  {{257, 1, 0}, {0, 1, 0}, {2, 1, 0}},
                  {{0, 1, 0}, {257, 1, 0}, {2, 1, 0}}},
        OrderCase{"EnabledBeforeDisabled",
                  {{1, 1, kDisable}, {1, 1, 0}},
                  {{1, 1, 0}, {1, 1, kDisable}}},
        OrderCase{"BabyThenGhost",
                  {{1, 1, kGhost}, {1, 1, kBaby}, {1, 1, kDisable}, {1, 1, 0}},
                  {{1, 1, 0}, {1, 1, kGhost}, {1, 1, kBaby}, {1, 1, kDisable}}},
        OrderCase{"OtherFlagsDoNotOrder",
                  {{1, 2, 0x38}, {1, 1, 0x80000000u}},
                  {{1, 1, 0x80000000u}, {1, 2, 0x38}}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Stations equal in every key keep the order in which they came: an inserted one goes
// after those it equals.
TEST(StationOrder, EqualStationsKeepTheirArrivalOrder) {
  OwningSlot owner;
  std::vector<uint32_t> ids;
  for (int i = 0; i < 5; ++i) {
    ZelStn* stn = NewStation(1, 1);
    ids.push_back(stn->m_dwId);
    ASSERT_EQ(owner.slot.Insert(stn), 0);
    // A station that sorts behind 1/1 goes in after each equal one. The next 1/1 then has to be
    // placed in front of these but behind the earlier 1/1 stations, so simply adding at the end
    // would not pass.
    ASSERT_EQ(owner.slot.Insert(NewStation(1, static_cast<uint16_t>(2 + i))), 0);
  }
  // The five equal stations fill entries 0 to 4, since 1/2 to 1/6 all sort behind them; the ids
  // tell otherwise identical stations apart.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(owner.slot.m_ppStn[i]->m_dwId, ids[i]);
}

// A station whose keys a caller changed in place is put right by the next Insert.
TEST(StationOrder, InsertSortsAnArrayChangedInPlace) {
  OwningSlot owner;
  for (uint16_t n : {1, 2, 3}) ASSERT_EQ(owner.slot.Insert(NewStation(1, n)), 0);
  // The array now reads 9, 2, 3. Finding a place for 1/4 alone would leave 1/9 at the front, so
  // Insert has to bring the whole array back into order.
  owner.slot.m_ppStn[0]->m_TgtStn.m_wStnNo = 9;
  ASSERT_EQ(owner.slot.Insert(NewStation(1, 4)), 0);
  EXPECT_EQ(Keys(owner.slot), (std::vector<Key>{{1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {1, 9, 0}}));
}

TEST(SlotGrowth, StartsWith64EntriesAndGrowsBy64) {
  OwningSlot owner;
  EXPECT_EQ(owner.slot.m_dwStnSize, 64);
  EXPECT_EQ(owner.slot.m_lNumStn, 0);
  EXPECT_EQ(owner.slot.m_bAutoDelete, 1);
  // Exactly 64 stations fit without growing. Growth happens when a station arrives and no null
  // entry is left, which is why the 65th doubles the size to 128.
  for (int i = 0; i < 64; ++i) ASSERT_EQ(owner.slot.Append(NewStation(1, 1)), 0);
  EXPECT_EQ(owner.slot.m_dwStnSize, 64);
  EXPECT_EQ(owner.slot.FindNullSlot(), nullptr);
  ASSERT_EQ(owner.slot.Append(NewStation(1, 1)), 0);
  EXPECT_EQ(owner.slot.m_dwStnSize, 128);
  EXPECT_EQ(owner.slot.m_lNumStn, 65);
  // Brings the count from 65 to 129, one more than 128 entries can hold, so Insert has to add a
  // third block just as Append did.
  for (int i = 0; i < 64; ++i) ASSERT_EQ(owner.slot.Insert(NewStation(2, 1)), 0);
  EXPECT_EQ(owner.slot.m_dwStnSize, 192);
  EXPECT_EQ(owner.slot.IsValid(), 1);
  // A null station is refused with -2 by both ways in, so a null never counts as a station.
  EXPECT_EQ(owner.slot.Append(nullptr), -2);
  EXPECT_EQ(owner.slot.Insert(nullptr), -2);
}

TEST(SlotRemove, RemovingTheFirstOfFiveKeepsTheRestPackedAndSorted) {
  OwningSlot owner;
  std::vector<ZelStn*> stns;
  for (uint16_t n : {5, 3, 1, 4, 2}) {
    stns.push_back(NewStation(1, n));
    ASSERT_EQ(owner.slot.Insert(stns.back()), 0);
  }
  // The pointer is saved first because RemoveStn takes the station out of the array without
  // destroying it. Even in an owning slot the caller is then responsible for the object.
  ZelStn* first = owner.slot.m_ppStn[0];
  ASSERT_EQ(owner.slot.RemoveStn(first->m_dwId), 0);
  delete first;  // RemoveStn only forgets it
  EXPECT_EQ(Keys(owner.slot), (std::vector<Key>{{1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {1, 5, 0}}));
  // The entry behind the last station must be null again; a stale pointer there would refer to the
  // station deleted above.
  EXPECT_EQ(owner.slot.m_ppStn[4], nullptr);
  EXPECT_EQ(owner.slot.IsValid(), 1);
  // Entry 1 is 1/3 at this point, because the removal moved 1/2 to the front.
  ASSERT_EQ(owner.slot.DeleteStn(owner.slot.m_ppStn[1]->m_dwId), 0);  // destroys it
  EXPECT_EQ(Keys(owner.slot), (std::vector<Key>{{1, 2, 0}, {1, 4, 0}, {1, 5, 0}}));
  // An id that no station in the array has gives -10 from both calls and leaves the count at 3.
  EXPECT_EQ(owner.slot.RemoveStn(0xFFFFFFF0u), -10);
  EXPECT_EQ(owner.slot.DeleteStn(0xFFFFFFF0u), -10);
  EXPECT_EQ(owner.slot.m_lNumStn, 3);
}

// Compress fills the holes with stations from the end of the array.
TEST(SlotCompress, MovesStationsFromTheBackIntoTheHoles) {
  OwningSlot owner;
  ZelStnSlot& slot = owner.slot;
  std::vector<ZelStn*> s;
  for (uint16_t n = 1; n <= 5; ++n) s.push_back(NewStation(1, n));
  // Writing the entries directly bypasses Append and Insert, which would leave no holes. The count
  // therefore has to be set by hand as well, or the array and m_lNumStn would disagree.
  slot.m_ppStn[0] = s[0];
  slot.m_ppStn[2] = s[1];
  slot.m_ppStn[10] = s[2];
  slot.m_ppStn[40] = s[3];
  slot.m_ppStn[63] = s[4];
  slot.m_lNumStn = 5;
  // Five stations are counted, but the first five entries hold just two of them, so the array does
  // not count as valid.
  EXPECT_EQ(slot.IsValid(), 0);
  EXPECT_EQ(slot.Compress(), 0);
  EXPECT_EQ(slot.IsValid(), 1);
  const std::vector<ZelStn*> packed(slot.m_ppStn, slot.m_ppStn + 5);
  // Hole 1 takes the station from entry 63 (s[4]), hole 3 the one from 40 (s[3]) and hole 4 the
  // one from 10 (s[2]), while entries 0 and 2 stay put. The numbers now read 1, 5, 2, 4, 3:
  // packed, yet out of order.
  EXPECT_EQ(packed, (std::vector<ZelStn*>{s[0], s[4], s[1], s[3], s[2]}));
  // Compress does not keep the station order, so Sort has to follow it wherever the order matters.
  ASSERT_EQ(slot.Sort(), 0);
  EXPECT_EQ(std::vector<ZelStn*>(slot.m_ppStn, slot.m_ppStn + 5), s);
}

TEST(SlotFind, ByIdNameAndNumbers) {
  OwningSlot owner;
  ZelStn* a = NewStation(1, 2);
  a->m_TgtStn.SetStnName("FCS0102");
  ZelStn* b = NewStation(3, 4);
  b->m_TgtStn.SetStnName("HIS0304");
  ASSERT_EQ(owner.slot.Insert(a), 0);
  ASSERT_EQ(owner.slot.Insert(b), 0);
  // FindStn returns the address of the array entry, not the station, hence the extra dereference
  // below. The ASSERT comes first because dereferencing a null result would crash.
  ASSERT_NE(owner.slot.FindStn(b->m_dwId), nullptr);
  EXPECT_EQ(*owner.slot.FindStn(b->m_dwId), b);
  EXPECT_EQ(*owner.slot.FindStn("FCS0102"), a);
  // Names are compared with case, so the lower-case spelling is not found.
  EXPECT_EQ(owner.slot.FindStn("fcs0102"), nullptr);
  EXPECT_EQ(owner.slot.FindStn(static_cast<const char*>(nullptr)), nullptr);
  EXPECT_EQ(*owner.slot.FindStn(static_cast<uint16_t>(3), static_cast<uint16_t>(4)), b);
  EXPECT_EQ(owner.slot.FindStn(static_cast<uint16_t>(4), static_cast<uint16_t>(3)), nullptr);
  EXPECT_EQ(owner.slot.Enum(1), b);
  // Entry 2 lies inside the 64 entries but is empty, 64 is the first index past the array, and
  // 0xFFFFFFFF would be -1 if taken as signed. All three must give null rather than read outside
  // the array.
  EXPECT_EQ(owner.slot.Enum(2), nullptr);
  EXPECT_EQ(owner.slot.Enum(64), nullptr);
  EXPECT_EQ(owner.slot.Enum(0xFFFFFFFFu), nullptr);
}

// Imports size the array to the stations taken: the smallest multiple of 64 above their
// number, or no array at all from a source without one.
TEST(SlotImport, CapacityFollowsTheStationsTaken) {
  struct Case {
    int stations;
    int32_t capacity;
  };
  // The size is strictly above the count: 63 stations fit in 64 entries, but 64 stations get 128.
  // This differs from Append, which fills 64 entries completely before it grows.
  for (const Case& c : {Case{0, 64}, Case{63, 64}, Case{64, 128}}) {
    OwningSlot source;
    for (int i = 0; i < c.stations; ++i) ASSERT_EQ(source.slot.Append(NewStation(1, 1)), 0);
    // Left without ownership because source destroys these stations; an owner here would destroy
    // them a second time.
    ZelStnSlot shared;
    shared.Import(&source.slot);
    EXPECT_EQ(shared.m_dwStnSize, c.capacity) << c.stations;
    EXPECT_EQ(shared.m_lNumStn, c.stations);
    ZelStnSlot copied;
    // DeepImport creates new stations, so this slot has to own them or they would leak at the end
    // of the loop body.
    copied.SetAutoDelete(1);
    copied.DeepImport(&source.slot);
    EXPECT_EQ(copied.m_dwStnSize, c.capacity) << c.stations;
    EXPECT_EQ(copied.m_lNumStn, c.stations);
  }
  stnlist_test::NoArraySlot noArray;
  ZelStnSlot dst;
  dst.Import(&noArray.slot);
  EXPECT_EQ(dst.m_ppStn, nullptr);
  EXPECT_EQ(dst.m_dwStnSize, 0);
  EXPECT_EQ(dst.IsValid(), 0);
  EXPECT_EQ(dst.Insert(NewStation(1, 1)), 0);  // grows an array again
  EXPECT_EQ(dst.m_dwStnSize, 64);
  // Ownership was never switched on for dst, so the station inserted above is destroyed
  // explicitly.
  dst.DeleteAll();
}

// Sharing: the copy holds the same objects and does not own them; the owner destroys them
// once. Under the leak and address sanitizers a double free or a leak fails this test.
TEST(SlotImport, SharedStationsAreDestroyedOnceByTheirOwner) {
  OwningSlot owner;
  ASSERT_EQ(owner.slot.Insert(NewStation(1, 1)), 0);
  ASSERT_EQ(owner.slot.Insert(NewStation(1, 2)), 0);
  {
    // The copy constructor shares the pointers but not the ownership flag. When the block ends,
    // both copies go away and must leave the stations alone.
    ZelStnSlot copy(owner.slot);
    EXPECT_EQ(copy.m_bAutoDelete, 0);
    EXPECT_EQ(copy.m_ppStn[0], owner.slot.m_ppStn[0]);
    ZelStnSlot assigned;
    assigned = owner.slot;
    EXPECT_EQ(assigned.m_ppStn[1], owner.slot.m_ppStn[1]);
  }
  EXPECT_EQ(owner.slot.m_lNumStn, 2);
  // Reads through the shared pointer after the copies are gone; had one of them destroyed the
  // station, the address sanitizer would report this access.
  EXPECT_EQ(owner.slot.m_ppStn[0]->m_TgtStn.m_wStnNo, 1);  // still alive
}

// An owning array that takes back stations it owns (from a copy of itself) keeps them
// alive instead of destroying what it takes, and drops only those it no longer holds.
TEST(SlotImport, OwnerImportingItsOwnStationsBackKeepsThem) {
  OwningSlot owner;
  for (uint16_t n : {1, 2, 3}) ASSERT_EQ(owner.slot.Insert(NewStation(1, n)), 0);
  ZelStnSlot copy(owner.slot);
  ZelStn* dropped = copy.m_ppStn[1];
  // Takes 1/2 out of the copy only. The owner still holds it, so the import below has one station
  // to drop and two to keep.
  ASSERT_EQ(copy.RemoveStn(dropped->m_dwId), 0);
  owner.slot.Import(&copy);  // takes 1/1 and 1/3 back, destroys 1/2
  EXPECT_EQ(Keys(owner.slot), (std::vector<Key>{{1, 1, 0}, {1, 3, 0}}));
  // Import takes the stations but not the source's ownership flag, which is 0 in the copy. Taking
  // it would leak the stations when owner goes away.
  EXPECT_EQ(owner.slot.m_bAutoDelete, 1);
}

TEST(SlotDeepImport, CopiesAreNewObjectsWithNewIdsAndTheSourceMonitorIds) {
  OwningSlot source;
  ZelStn* monitor = NewStation(1, 5);
  ZelStn* watched = NewStation(1, 1);
  // Stores both the monitor's numbers, 1/5, and its id in the watched station. The numbers are
  // what later lets the copy find its own monitor.
  watched->SetMonitor(monitor);
  ASSERT_EQ(source.slot.Insert(monitor), 0);
  ASSERT_EQ(source.slot.Insert(watched), 0);
  OwningSlot copy;
  ASSERT_EQ(copy.slot.Insert(NewStation(9, 9)), 0);  // destroyed by the import
  copy.slot.DeepImport(&source.slot);
  ASSERT_EQ(copy.slot.m_lNumStn, 2);
  ZelStn* watchedCopy = copy.slot.m_ppStn[0];
  ZelStn* monitorCopy = copy.slot.m_ppStn[1];
  EXPECT_NE(watchedCopy, watched);
  EXPECT_NE(watchedCopy->m_dwId, watched->m_dwId);
  // The copied id still names the monitor in the source, which is not in this array.
  // UpdateMonitorId has to follow a DeepImport before the ids can be used within the copy; it
  // looks up 1/5 here and stores the new monitor's id.
  EXPECT_EQ(watchedCopy->m_dwMonitorId, monitor->m_dwId);
  copy.slot.UpdateMonitorId();
  EXPECT_EQ(watchedCopy->m_dwMonitorId, monitorCopy->m_dwId);
}

TEST(SlotMonitor, UpdateMonitorIdResolvesNumbersToTheFirstMatchingEntry) {
  OwningSlot owner;
  ZelStn* self = NewStation(1, 1);
  self->m_wMonitorDomainNo = 1;
  self->m_wMonitorStnNo = 1;
  ZelStn* first = NewStation(2, 2);
  ZelStn* second = NewStation(2, 2, kDisable);  // same numbers, sorts after `first`
  ZelStn* watched = NewStation(3, 3);
  watched->m_wMonitorDomainNo = 2;
  watched->m_wMonitorStnNo = 2;
  ZelStn* orphan = NewStation(4, 4);
  orphan->m_wMonitorDomainNo = 7;
  orphan->m_wMonitorStnNo = 7;
  // A stale id is planted so that the test shows an unresolved monitor being reset to 0 rather
  // than left as it was.
  orphan->m_dwMonitorId = 12345;
  // second goes in before first, so first is found because it sorts ahead as the enabled one, not
  // because it arrived earlier.
  for (ZelStn* s : {self, second, first, watched, orphan}) ASSERT_EQ(owner.slot.Insert(s), 0);
  EXPECT_EQ(owner.slot.UpdateMonitorId(), 0);
  EXPECT_EQ(self->m_dwMonitorId, self->m_dwId);
  EXPECT_EQ(watched->m_dwMonitorId, first->m_dwId);
  EXPECT_EQ(orphan->m_dwMonitorId, 0u);
  EXPECT_EQ(first->m_dwMonitorId, 0u);  // monitoring numbers 0/0: no station
}

// A ForEach callback: a nonzero result continues the walk and 0 ends it. It records the station
// before deciding, so the third one is in the list too.
int CountUntilThird(ZelStn* stn, void* user) {
  auto* seen = static_cast<std::vector<uint16_t>*>(user);
  seen->push_back(stn->m_TgtStn.m_wStnNo);
  return seen->size() == 3 ? 0 : 1;
}

TEST(SlotWalk, ForEachStopsWhenTheCallbackSaysSo) {
  OwningSlot owner;
  for (uint16_t n = 1; n <= 4; ++n) ASSERT_EQ(owner.slot.Insert(NewStation(1, n)), 0);
  std::vector<uint16_t> seen;
  // The callback runs three times but the result is 2, as the call that stops the walk is not
  // counted.
  EXPECT_EQ(owner.slot.ForEach(CountUntilThird, &seen), 2);
  EXPECT_EQ(seen, (std::vector<uint16_t>{1, 2, 3}));
  EXPECT_EQ(owner.slot.ForEach(nullptr, nullptr), 0);
}

TEST(SlotWalk, WriteAllLeavesGhostsOut) {
  OwningSlot owner;
  for (uint16_t n = 1; n <= 3; ++n) {
    ZelStn* stn = NewStation(1, n);
    stn->m_TgtStn.SetStnName(("S" + std::to_string(n)).c_str());
    stn->m_TgtStn.m_wGroup = 2;
    stn->m_TgtStn.m_dwFlags = 0x40000000u;
    // Set before Insert because Ghost is part of the sort key; changing a key inside the array can
    // leave it out of order.
    if (n == 2) stn->SetGhost(1);
    ASSERT_EQ(owner.slot.Insert(stn), 0);
  }
  int32_t written = -1;
  const std::string text = CaptureStream([&](FILE* f) { written = owner.slot.WriteAll(f); });
  // The result counts the stations written, not those in the array: 2 of 3, as the ghost is
  // skipped.
  EXPECT_EQ(written, 2);
  // The comma after the name makes the match exact, and the one after STN keeps STNI lines from
  // matching.
  EXPECT_NE(text.find("STN,S1,"), std::string::npos);
  EXPECT_EQ(text.find("STN,S2,"), std::string::npos);
  EXPECT_NE(text.find("STN,S3,"), std::string::npos);
}

TEST(SlotWalk, QueryGroupCountFollowsTheStructureLayout) {
  OwningSlot owner;
  for (uint16_t group : {0, 1, 6, 0xFFFF, 20, 16, 16}) {
    ZelStn* stn = NewStation(1, 1);
    stn->m_TgtStn.m_wGroup = group;
    ASSERT_EQ(owner.slot.Append(stn), 0);
  }
  ZELGROUPCOUNT counts;
  // Filled with garbage so that the test fails if the counters are added to without being cleared
  // first.
  std::memset(&counts, 0xAB, sizeof counts);
  owner.slot.QueryGroupCount(&counts);
  // Counters by position in the structure: X A B C D E Z other F G H I J K L M N O P.
  const uint16_t* c = reinterpret_cast<const uint16_t*>(&counts);
  const std::vector<uint16_t> got(c, c + 19);
  // Group 0 counts at position 0 (X), 1 at 1 (A), 6 at 8 (F) and 0xFFFF at 6 (Z). Group 20 has no
  // counter of its own and lands at 7 (other), and the two stations of group 16 give the 2 at
  // position 18 (P).
  EXPECT_EQ(got, (std::vector<uint16_t>{1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
  owner.slot.QueryGroupCount(nullptr);
}

TEST(SlotWalk, MakeEditableElementsKeepsTheCommonBits) {
  OwningSlot owner;
  ZelTgtStn mask;
  ASSERT_EQ(owner.slot.MakeEditableElements(&mask), 0);
  // With no stations the result stays all ones, the neutral start for an AND: no station has taken
  // a bit away.
  EXPECT_EQ(mask.m_dwFlags, 0xFFFFFFFFu);
  for (uint16_t w : mask.m_wData) ASSERT_EQ(w, 0xFFFF);

  ZelStn* a = NewStation(1, 1);
  a->m_TgtStn.m_dwFlags = 0x40000018u;
  a->m_TgtStn.m_wData[5] = 0x00F0;
  ZelStn* b = NewStation(1, 2);
  b->m_TgtStn.m_dwFlags = 0x40000030u;
  b->m_TgtStn.m_wData[5] = 0x0030;
  ASSERT_EQ(owner.slot.Insert(a), 0);
  ASSERT_EQ(owner.slot.Insert(b), 0);
  ZelTgtStn common;
  ASSERT_EQ(owner.slot.MakeEditableElements(&common), 0);
  // The records are combined by AND: 0x40000018 and 0x40000030 share 0x40000010, and 0x00F0 and
  // 0x0030 share 0x0030.
  EXPECT_EQ(common.m_dwFlags, 0x40000010u);
  EXPECT_EQ(common.m_wData[5], 0x0030);
  EXPECT_EQ(common.m_wData[6], 0);
  EXPECT_EQ(owner.slot.MakeEditableElements(nullptr), -2);
}

TEST(SlotDump, HeaderThenEveryStationAndItsRecord) {
  OwningSlot owner;
  ZelStn* stn = NewStation(1, 2);
  ASSERT_EQ(owner.slot.Insert(stn), 0);
  const std::string text = CaptureStream([&](FILE* f) { owner.slot.DbgDump(f); });
  // One search string spans the header and the first station line, so it also proves that nothing
  // is written between them.
  EXPECT_NE(text.find("m_lNumStn   : 1\nm_dwStnSize : 64\nm_dwId             : " +
                      std::to_string(stn->m_dwId) + "\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("m_dwFlags          : 0x00000000\nm_wDomainNo  : 1\nm_wStnNo     : 2\n"),
            std::string::npos)
      << text;
}

TEST(SlotToConfiguration, TakesTheRecordsInEntryOrderAndKeepsTheHeader) {
  ZelTgtStnInfo info;
  info.SetProjectName("KEEP");
  OwningSlot owner;
  ASSERT_EQ(owner.slot.Insert(NewStation(2, 1)), 0);
  ASSERT_EQ(owner.slot.Insert(NewStation(1, 7)), 0);
  // The slot is sorted, so the records arrive as 1/7, then 2/1, although 2/1 was inserted first.
  // The assignment replaces the station records and leaves the project name alone.
  info = owner.slot;
  ASSERT_EQ(info.m_lNumStn, 2);
  ZelTgtStn* stn = nullptr;
  ASSERT_EQ(info.Enum(0, &stn), 0);
  EXPECT_EQ(stn->m_wStnNo, 7);
  ASSERT_EQ(info.Enum(1, &stn), 0);
  EXPECT_EQ(stn->m_wDomainNo, 2);
  EXPECT_STREQ(info.QueryProjectName(), "KEEP");

  OwningSlot empty;
  // An empty slot removes the records and their array, so m_pTgtStns must be null and not point to
  // freed memory.
  info.Import(&empty.slot);
  EXPECT_EQ(info.m_lNumStn, 0);
  EXPECT_EQ(info.m_pTgtStns, nullptr);
  EXPECT_STREQ(info.QueryProjectName(), "KEEP");
  info.Import(static_cast<const ZelStnSlot*>(nullptr));
}

}  // namespace
