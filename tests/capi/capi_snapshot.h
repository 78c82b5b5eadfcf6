// A snapshot of everything a handle gives back through the C interface, for comparing an
// edited configuration with its saved and reloaded file, and the small files the edits
// start from: shared by the C interface tests and the fuzz target of the editing calls.
#ifndef ZELCFG_TESTS_CAPI_CAPI_SNAPSHOT_H_
#define ZELCFG_TESTS_CAPI_CAPI_SNAPSHOT_H_

#include <string>

#include "zelcfg_c.h"

namespace zel_test {

// One FCS station of group B with one remote I/O unit, as a target station file and as a
// station list.
inline constexpr char kTgtLines[] =
    "INFO,5,2003,6,4,5,14,7,9,45\n"
    "LOG,D:\\LOGS\n"
    "PROJECT,PJT1\n"
    "STN,1,1,TYPE1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R,ECC_R,ECC_L,"
    "BUS,CPU,AIRIN\n"
    "TBC,1,1,RIO1_1,FAN_D1,AIRIN\n"
    "STNI,0,1,1,FCS0101,TYPE1,ETH0101,10.0.1.1,CTL0101,10.1.1.1\n";
inline constexpr char kListLines[] =
    "INFO,5,0,,2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45\n"
    "PROJECT,PJT1\n"
    "STN,FCS0101,PC01,ETH0101,ENABLE,0,0,1,1,TYPE1,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,"
    "SG_NNN,SG_NNN,FCS,DUAL_R,ECC_R,ECC_L,BUS,CPU,AIRIN\n"
    "TBC,1,1,RIO1_1,FAN_D1,AIRIN\n"
    "STNI,0,1,1,FCS0101,TYPE1,ETH0101,10.0.1.1,CTL0101,10.1.1.1\n";

// Every header text, station field, unit and element of a target station file / a station
// list, one value a line, as the C interface reads them. The version and the times, which a
// save sets, are left out.
std::string Snapshot(ZelcTgtFile* file);
std::string Snapshot(ZelcStnList* list);

}  // namespace zel_test

#endif  // ZELCFG_TESTS_CAPI_CAPI_SNAPSHOT_H_
