// The named result codes. The two tables number independently: `general` holds what an
// operation returns (0 to -15), `parse` what a line handler returns and the reporter receives
// (0 to -43). The same number means different things in each (-4 is "File Open failed." as a
// general code and "Not a 10 integer number." as a parse code), so a constant is always
// taken from the table its value is read in. The texts are in frame/messages.cpp.
#ifndef ZELCFG_FRAME_RESULT_CODES_H_
#define ZELCFG_FRAME_RESULT_CODES_H_

#include <cstdint>

namespace zel {

namespace general {
constexpr int32_t kOk = 0;                  // Succeeded.
constexpr int32_t kNoMemory = -1;           // Memory Allocation Failure.
constexpr int32_t kInvalidArgument = -2;    // Invalid argument.
constexpr int32_t kUnexpectedMember = -3;   // A member of the main structure does not posses a expected value.
constexpr int32_t kFileOpenFailed = -4;     // File Open failed.
constexpr int32_t kFileCloseFailed = -5;    // File Close failed.
constexpr int32_t kIndexOutOfRange = -6;    // Outside the Index range.
constexpr int32_t kElementInvalid = -7;     // Element designation invalid.
constexpr int32_t kInputFormatError = -8;   // Input Format Error.
constexpr int32_t kComputerNameFailed = -9; // GetComputerName() failed.
constexpr int32_t kTargetNotFound = -10;    // Unable to find Target object.
constexpr int32_t kNoMoreData = -11;        // No more data.
constexpr int32_t kBufferTooSmall = -12;    // Insufficient buffer.
constexpr int32_t kUnspecifiedError = -13;  // Unable to specify Error.
constexpr int32_t kInvalidHkuNo = -14;      // Invalid HKU Number.
constexpr int32_t kNotInThisGroup = -15;    // Operation cannot be processed in this group.
}  // namespace general

namespace parse {
constexpr int32_t kOk = 0;                    // Succeeded.
constexpr int32_t kNoMemory = -1;             // Memory Allocation Failure.
constexpr int32_t kExcessStations = -2;       // Excess Station Configuration.
constexpr int32_t kWrongKeyword = -3;         // Wrong Keyword.
constexpr int32_t kNotDecimal = -4;           // Not a 10 integer number.
constexpr int32_t kInvalidMainKeyword = -5;   // Invalid Main Keyword.
constexpr int32_t kInvalidDomainNo = -6;      // Invalid Domain Number.
constexpr int32_t kInvalidStnNo = -7;         // Invalid Station Number.
constexpr int32_t kNotGroupKeyword = -8;      // Not a Group keyword.
constexpr int32_t kNotSubGroupKeyword = -9;   // Not a Sub-group Keyword.
constexpr int32_t kNotStnKind = -10;          // Not FCS/BCV/HIS.
constexpr int32_t kNotRedundancy = -11;       // Not DUAL/SINGLE.
constexpr int32_t kIcsNotInGroup = -12;       // ICS is not possible in this group.
constexpr int32_t kFcsNotInGroup = -13;       // FCS is not possible in this group.
constexpr int32_t kBcvNotInGroup = -14;       // BCV is not possible in this group.
constexpr int32_t kHisNotInGroup = -15;       // HIS is not possible in this group.
constexpr int32_t kWrongDual = -16;           // Wrong DUAL designation.
constexpr int32_t kWrongSingle = -17;         // Wrong SINGLE designation.
constexpr int32_t kNotInGroup = -18;          // This Element does not exist in this group.
constexpr int32_t kNotInSubGroup = -19;       // This Element does not exist in this sub-group.
constexpr int32_t kNotInStation = -20;        // This Element does not exist in this station.
constexpr int32_t kNotInSingle = -21;         // This Element does not exist in this SINGLE station.
constexpr int32_t kNotInTbc = -22;            // This Element does not exist in this TBC.
constexpr int32_t kKeywordMissing = -23;      // Unable to find necessary keyword.
constexpr int32_t kStnRepeated = -24;         // The configuration is being repeated.
constexpr int32_t kTbcWithoutStn = -25;       // No STN configuration in the TBC.
constexpr int32_t kTbcRepeated = -26;         // The TBC is being repeated.
constexpr int32_t kNotHkuRio = -27;           // Not HKUx/RIOx-y.
constexpr int32_t kHkuNameNotInGroup = -28;   // HKU name is inconsistent with group.
constexpr int32_t kInvalidHkuNo = -29;        // Invalid HKU number.
constexpr int32_t kNotPerfElement = -30;      // Not Element of performance monitor.
constexpr int32_t kNotElement = -31;          // Not an Element.
constexpr int32_t kNotifyNotInGroup = -32;    // Setting Notification inconsistent with group.
constexpr int32_t kNotifyNotInSubGroup = -33; // Setting Notification inconsistent with sub-group.
constexpr int32_t kInfoNotFound = -34;        // INFO Line not found.
constexpr int32_t kInfoRepeated = -35;        // The INFO Line is being repeated.
constexpr int32_t kVersionTooNew = -36;       // Cannot process this configuration version.
constexpr int32_t kNotEnableDisable = -37;    // Not ENABLE/DISABLE.
constexpr int32_t kLogRepeated = -38;         // LOG is being repeated.
constexpr int32_t kStnTypeIdMismatch = -39;   // Station type ID inconsistent with station type.
constexpr int32_t kCmntRepeated = -40;        // CMNT Line is being repeated.
constexpr int32_t kRemoteRepeated = -41;      // REMOTE Line is being repeated.
constexpr int32_t kProjectRepeated = -42;     // PROJECT Line is being repeated.
constexpr int32_t kProjectNotFound = -43;     // PROJECT Line not found.
}  // namespace parse

}  // namespace zel

#endif  // ZELCFG_FRAME_RESULT_CODES_H_
