/** \file
 * zelcfg_constants.h: the named numbers of ZelCfg, for C and C++ callers.
 *
 * Every number a caller passes to the library or gets from it has a name here: element
 * numbers, unit (HKU) numbers, groups, station kinds, redundancies, sub-group bits, the bits of
 * a station's m_dwFlags, and the general and parse result codes. The enumerations are plain
 * C enumerations, so each name converts to the integer the calls take. The names follow the
 * keywords of the configuration files (ZEL_ELEMENT_FAN_D1 is the element written FAN_D1).
 * A test checks each against the library's own tables. Included by zelcfg.h and zelcfg_c.h.
 */
#ifndef ZELCFG_CONSTANTS_H_
#define ZELCFG_CONSTANTS_H_

/** Element numbers (0 to 88). Below 32 a station-wide element, from 32 up an element of one
 * unit. Numbers without a name here are no elements. */
enum ZelElementNo {
  ZEL_ELEMENT_ECC = 0,
  ZEL_ELEMENT_ECC_R = 1,
  ZEL_ELEMENT_ECC_L = 2,
  ZEL_ELEMENT_BUS = 3,
  ZEL_ELEMENT_CPU = 4,
  ZEL_ELEMENT_SMT = 5,
  ZEL_ELEMENT_DISKREAS = 6,
  ZEL_ELEMENT_DISKUSED = 7,
  ZEL_ELEMENT_MEMORY = 8,
  ZEL_ELEMENT_NOTIFY_TEMP = 12,
  ZEL_ELEMENT_NOTIFY_FAN = 13,
  ZEL_ELEMENT_NOTIFY_ECC = 14,
  ZEL_ELEMENT_NOTIFY_SMT = 15,
  ZEL_ELEMENT_NEST_R = 32,
  ZEL_ELEMENT_NEST_L = 33,
  ZEL_ELEMENT_DOOR_R = 34,
  ZEL_ELEMENT_DOOR_M = 35,
  ZEL_ELEMENT_DOOR_L = 36,
  ZEL_ELEMENT_FAN_N1 = 40,
  ZEL_ELEMENT_FAN_N2 = 41,
  ZEL_ELEMENT_FAN_N3 = 42,
  ZEL_ELEMENT_FAN_N4 = 43,
  ZEL_ELEMENT_FAN_D1 = 44,
  ZEL_ELEMENT_FAN_D2 = 45,
  ZEL_ELEMENT_FAN_D3 = 46,
  ZEL_ELEMENT_FAN_D4 = 47,
  ZEL_ELEMENT_FAN_R1 = 48,
  ZEL_ELEMENT_FAN_R2 = 49,
  ZEL_ELEMENT_FAN_R3 = 50,
  ZEL_ELEMENT_FAN_R4 = 51,
  ZEL_ELEMENT_FAN_S1 = 52,
  ZEL_ELEMENT_FAN_S2 = 53,
  ZEL_ELEMENT_FAN_S3 = 54,
  ZEL_ELEMENT_FAN_S4 = 55,
  ZEL_ELEMENT_AIRIN = 64,
  ZEL_ELEMENT_AIROUT = 65,
  ZEL_ELEMENT_HDD0 = 66,
  ZEL_ELEMENT_HDD1 = 67,
  ZEL_ELEMENT_BATTERY_R = 68,
  ZEL_ELEMENT_BATTERY_L = 69,
  ZEL_ELEMENT_HDD = 70,
  ZEL_ELEMENT_BATTERY = 71,
  ZEL_ELEMENT_VINS_R = 80,
  ZEL_ELEMENT_VINS_L = 81,
  ZEL_ELEMENT_POWERS_R = 82,
  ZEL_ELEMENT_POWERS_L = 83,
  ZEL_ELEMENT_INPUT_R = 84,
  ZEL_ELEMENT_INPUT_L = 85,
  ZEL_ELEMENT_BATVOL_R = 86,
  ZEL_ELEMENT_BATVOL_L = 87,
  ZEL_ELEMENT_INPUT = 88,
};

/** Unit (HKU) numbers (0 to 20). HKU0 to HKU3 share the element storage of RIO2_1 to RIO2_4. */
enum ZelHkuNo {
  ZEL_UNIT_CPUHKU = 0,
  ZEL_UNIT_RIO1_1 = 1,
  ZEL_UNIT_RIO1_2 = 2,
  ZEL_UNIT_RIO1_3 = 3,
  ZEL_UNIT_RIO1_4 = 4,
  ZEL_UNIT_RIO1_5 = 5,
  ZEL_UNIT_RIO1_6 = 6,
  ZEL_UNIT_RIO1_7 = 7,
  ZEL_UNIT_RIO1_8 = 8,
  ZEL_UNIT_RIO2_1 = 9,
  ZEL_UNIT_RIO2_2 = 10,
  ZEL_UNIT_RIO2_3 = 11,
  ZEL_UNIT_RIO2_4 = 12,
  ZEL_UNIT_RIO2_5 = 13,
  ZEL_UNIT_RIO2_6 = 14,
  ZEL_UNIT_RIO2_7 = 15,
  ZEL_UNIT_RIO2_8 = 16,
  ZEL_UNIT_HKU0 = 17,
  ZEL_UNIT_HKU1 = 18,
  ZEL_UNIT_HKU2 = 19,
  ZEL_UNIT_HKU3 = 20,
};

/** Group numbers, as ZelTgtStn::Group() gives them. */
enum ZelGroupNo {
  ZEL_GROUP_Z = 0,
  ZEL_GROUP_A = 1, ZEL_GROUP_B = 2, ZEL_GROUP_C = 3, ZEL_GROUP_D = 4,
  ZEL_GROUP_E = 5, ZEL_GROUP_F = 6, ZEL_GROUP_G = 7, ZEL_GROUP_H = 8,
  ZEL_GROUP_I = 9, ZEL_GROUP_J = 10, ZEL_GROUP_K = 11, ZEL_GROUP_L = 12,
  ZEL_GROUP_M = 13, ZEL_GROUP_N = 14, ZEL_GROUP_O = 15, ZEL_GROUP_P = 16,
  ZEL_GROUP_X = 0xFFFF
};

/** Station kind numbers, as ZelTgtStn::QueryStnKind() gives them and ZelQueryHkuName takes. */
enum ZelStnKindNo {
  ZEL_KIND_ICS = 0,
  ZEL_KIND_FCS = 1,
  ZEL_KIND_BCV = 2,
  ZEL_KIND_HIS = 3
};

/** Redundancy numbers, as ZelTgtStn::GetRedundancy() gives them (bits 27 and 26 of
 * m_dwFlags). A HIS or ICS station with redundancy 0 is written SINGLE. */
enum ZelRedundancyNo {
  ZEL_REDUNDANCY_SINGLE_R = 0,
  ZEL_REDUNDANCY_SINGLE_L = 1,
  ZEL_REDUNDANCY_DUAL_R = 2,
  ZEL_REDUNDANCY_DUAL_L = 3,
  ZEL_REDUNDANCY_SINGLE = 0
};

/** Sub-group bits of ZelTgtStn::m_wSubGroup (SG_NNN is no bit). */
enum ZelSubGroupBit {
  ZEL_SUBGROUP_NNN = 0x0000,
  ZEL_SUBGROUP_ECC = 0x0001,
  ZEL_SUBGROUP_BUS = 0x0002,
  ZEL_SUBGROUP_CPU = 0x0004,
  ZEL_SUBGROUP_SMT = 0x0008,
  ZEL_SUBGROUP_DSK = 0x0010,
  ZEL_SUBGROUP_MEM = 0x0020
};

/** Kind and redundancy bits of ZelTgtStn::m_dwFlags (unsigned, so macros rather than
 * enumerators, which C keeps within int). */
#define ZEL_FLAG_ICS 0x80000000u
#define ZEL_FLAG_FCS 0x40000000u
#define ZEL_FLAG_BCV 0x20000000u
#define ZEL_FLAG_HIS 0x10000000u
#define ZEL_FLAG_DUAL 0x08000000u
#define ZEL_FLAG_LEFT 0x04000000u

/** General result codes: what an operation returns (ZelErrMsg gives the text). */
enum ZelResultCode {
  ZEL_RESULT_OK = 0,                        /**< Succeeded. */
  ZEL_RESULT_NO_MEMORY = -1,                /**< Memory Allocation Failure. */
  ZEL_RESULT_INVALID_ARGUMENT = -2,         /**< Invalid argument. */
  ZEL_RESULT_UNEXPECTED_MEMBER = -3,        /**< A member of the main structure does not posses a expected value. */
  ZEL_RESULT_FILE_OPEN_FAILED = -4,         /**< File Open failed. */
  ZEL_RESULT_FILE_CLOSE_FAILED = -5,        /**< File Close failed. */
  ZEL_RESULT_INDEX_OUT_OF_RANGE = -6,       /**< Outside the Index range. */
  ZEL_RESULT_ELEMENT_INVALID = -7,          /**< Element designation invalid. */
  ZEL_RESULT_INPUT_FORMAT_ERROR = -8,       /**< Input Format Error. */
  ZEL_RESULT_COMPUTER_NAME_FAILED = -9,     /**< GetComputerName() failed. */
  ZEL_RESULT_TARGET_NOT_FOUND = -10,        /**< Unable to find Target object. */
  ZEL_RESULT_NO_MORE_DATA = -11,            /**< No more data. */
  ZEL_RESULT_BUFFER_TOO_SMALL = -12,        /**< Insufficient buffer. */
  ZEL_RESULT_UNSPECIFIED_ERROR = -13,       /**< Unable to specify Error. */
  ZEL_RESULT_INVALID_HKU_NO = -14,          /**< Invalid HKU Number. */
  ZEL_RESULT_NOT_IN_THIS_GROUP = -15,       /**< Operation cannot be processed in this group. */
};

/** Parse codes: the fault of a line, as the loaders' line handlers return them and the fault
 * records carry them (ZelParseMsg gives the text). They number independently of the general
 * codes: -4 is ZEL_RESULT_FILE_OPEN_FAILED as a general code, ZEL_PARSE_NOT_DECIMAL as a
 * parse code. */
enum ZelParseCode {
  ZEL_PARSE_OK = 0,                         /**< Succeeded. */
  ZEL_PARSE_NO_MEMORY = -1,                 /**< Memory Allocation Failure. */
  ZEL_PARSE_EXCESS_STATIONS = -2,           /**< Excess Station Configuration. */
  ZEL_PARSE_WRONG_KEYWORD = -3,             /**< Wrong Keyword. */
  ZEL_PARSE_NOT_DECIMAL = -4,               /**< Not a 10 integer number. */
  ZEL_PARSE_INVALID_MAIN_KEYWORD = -5,      /**< Invalid Main Keyword. */
  ZEL_PARSE_INVALID_DOMAIN_NO = -6,         /**< Invalid Domain Number. */
  ZEL_PARSE_INVALID_STN_NO = -7,            /**< Invalid Station Number. */
  ZEL_PARSE_NOT_GROUP_KEYWORD = -8,         /**< Not a Group keyword. */
  ZEL_PARSE_NOT_SUB_GROUP_KEYWORD = -9,     /**< Not a Sub-group Keyword. */
  ZEL_PARSE_NOT_STN_KIND = -10,             /**< Not FCS/BCV/HIS. */
  ZEL_PARSE_NOT_REDUNDANCY = -11,           /**< Not DUAL/SINGLE. */
  ZEL_PARSE_ICS_NOT_IN_GROUP = -12,         /**< ICS is not possible in this group. */
  ZEL_PARSE_FCS_NOT_IN_GROUP = -13,         /**< FCS is not possible in this group. */
  ZEL_PARSE_BCV_NOT_IN_GROUP = -14,         /**< BCV is not possible in this group. */
  ZEL_PARSE_HIS_NOT_IN_GROUP = -15,         /**< HIS is not possible in this group. */
  ZEL_PARSE_WRONG_DUAL = -16,               /**< Wrong DUAL designation. */
  ZEL_PARSE_WRONG_SINGLE = -17,             /**< Wrong SINGLE designation. */
  ZEL_PARSE_NOT_IN_GROUP = -18,             /**< This Element does not exist in this group. */
  ZEL_PARSE_NOT_IN_SUB_GROUP = -19,         /**< This Element does not exist in this sub-group. */
  ZEL_PARSE_NOT_IN_STATION = -20,           /**< This Element does not exist in this station. */
  ZEL_PARSE_NOT_IN_SINGLE = -21,            /**< This Element does not exist in this SINGLE station. */
  ZEL_PARSE_NOT_IN_TBC = -22,               /**< This Element does not exist in this TBC. */
  ZEL_PARSE_KEYWORD_MISSING = -23,          /**< Unable to find necessary keyword. */
  ZEL_PARSE_STN_REPEATED = -24,             /**< The configuration is being repeated. */
  ZEL_PARSE_TBC_WITHOUT_STN = -25,          /**< No STN configuration in the TBC. */
  ZEL_PARSE_TBC_REPEATED = -26,             /**< The TBC is being repeated. */
  ZEL_PARSE_NOT_HKU_RIO = -27,              /**< Not HKUx/RIOx-y. */
  ZEL_PARSE_HKU_NAME_NOT_IN_GROUP = -28,    /**< HKU name is inconsistent with group. */
  ZEL_PARSE_INVALID_HKU_NO = -29,           /**< Invalid HKU number. */
  ZEL_PARSE_NOT_PERF_ELEMENT = -30,         /**< Not Element of performance monitor. */
  ZEL_PARSE_NOT_ELEMENT = -31,              /**< Not an Element. */
  ZEL_PARSE_NOTIFY_NOT_IN_GROUP = -32,      /**< Setting Notification inconsistent with group. */
  ZEL_PARSE_NOTIFY_NOT_IN_SUB_GROUP = -33,  /**< Setting Notification inconsistent with sub-group. */
  ZEL_PARSE_INFO_NOT_FOUND = -34,           /**< INFO Line not found. */
  ZEL_PARSE_INFO_REPEATED = -35,            /**< The INFO Line is being repeated. */
  ZEL_PARSE_VERSION_TOO_NEW = -36,          /**< Cannot process this configuration version. */
  ZEL_PARSE_NOT_ENABLE_DISABLE = -37,       /**< Not ENABLE/DISABLE. */
  ZEL_PARSE_LOG_REPEATED = -38,             /**< LOG is being repeated. */
  ZEL_PARSE_STN_TYPE_ID_MISMATCH = -39,     /**< Station type ID inconsistent with station type. */
  ZEL_PARSE_CMNT_REPEATED = -40,            /**< CMNT Line is being repeated. */
  ZEL_PARSE_REMOTE_REPEATED = -41,          /**< REMOTE Line is being repeated. */
  ZEL_PARSE_PROJECT_REPEATED = -42,         /**< PROJECT Line is being repeated. */
  ZEL_PARSE_PROJECT_NOT_FOUND = -43,        /**< PROJECT Line not found. */
};

#endif /* ZELCFG_CONSTANTS_H_ */
