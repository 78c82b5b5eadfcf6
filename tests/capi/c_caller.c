/* A C program that uses ZelCfg through zelcfg_c.h only, as a program of another compiler or
 * language would: it audits the example plant, edits it, saves and reloads it, checks the
 * faulty example through fault records, compares two files and tries the calls with bad
 * handles and pointers. Compiled as C (C99) for every build; exit status 0 when every check
 * holds, 1 with the failed checks on standard error.
 *
 *   c_caller EXAMPLES_DIR */
#include <stdio.h>
#include <string.h>

#include "zelcfg_c.h"
#include "zelcfg_version.h"

#include "../support/c_check.h"

/* Each step uses what the one before it left. main loads one target file, and AuditPlant,
   EditStation, AddAndRemove and SaveAndReload work on that handle in turn: the audit expects the
   11 stations as loaded, and the save must follow both kinds of edit. SaveAndReload leaves
   c_caller_edited.cfg, which Compare reads after the handle is gone. The remaining functions
   create and destroy handles of their own. Paths of the examples all pass through one static
   buffer, so a path holds only until the next one is built. */
static char path_buffer[1024];

/* The result points into path_buffer, so the next call overwrites it. Two different names in one
   argument list would both read as whichever was built last. A path of more than 1023 characters
   is cut. */
static const char* Example(const char* dir, const char* name) {
  snprintf(path_buffer, sizeof path_buffer, "%s/%s", dir, name);
  return path_buffer;
}

/* Counts the error records and remembers the first one's code and line. */
struct FaultTally {
  int errors;
  int first_code;
  int first_line;
  char first_message[ZELC_TEXT_MAX];
};

/* `context` is the FaultTally handed to ZelcTgtFileExamine. Records of other severities leave it
   untouched, so `errors` can be compared with the count that the examination returns. */
static void ZEL_STDCALL Tally(const ZELFAULT* fault, void* context) {
  struct FaultTally* tally = (struct FaultTally*)context;
  if (fault->lSeverity != ZEL_SEVERITY_ERROR) return;
  /* The test sees the count before the increment: the first error finds 0 and is remembered, the
     second finds 1 and is only counted. This relies on a tally zeroed beforehand. */
  if (tally->errors++ == 0) {
    tally->first_code = fault->lCode;
    tally->first_line = fault->lLine;
    /* The text is copied, so the later comparison does not depend on how long the record's own
       string lives. */
    snprintf(tally->first_message, sizeof tally->first_message, "%s", fault->pszMessageUtf8);
  }
}

/* Every station's address and units, and the number of set elements in the whole file. */
static void AuditPlant(ZelcTgtFile* file) {
  uint32_t count = 0, i;
  /* Declared outside the loop, so it adds up over all stations; a single station without elements
     does not fail the check. */
  int elements = 0;
  CHECK(ZelcTgtFileCount(file, &count) == ZEL_RESULT_OK);
  CHECK(count == 11);
  for (i = 0; i < count; ++i) {
    /* -1 is the position before the first unit; ZelcTgtStnNextUnit moves `hku` on in place until
       it returns something other than OK. */
    int32_t domain = 0, stn = 0, hku = -1;
    uint32_t element = 0xFFFFFFFFu;
    char name[ZELC_TEXT_MAX];
    CHECK(ZelcTgtStnGetNumber(file, i, ZELC_FIELD_DOMAIN_NO, &domain) == 0);
    CHECK(ZelcTgtStnGetNumber(file, i, ZELC_FIELD_STN_NO, &stn) == 0);
    CHECK(ZelcTgtStnGetText(file, i, ZELC_FIELD_STN_NAME, name, sizeof name) == 0);
    printf("station %d/%d %s units:", (int)domain, (int)stn, name);
    while (ZelcTgtStnNextUnit(file, i, &hku) == ZEL_RESULT_OK) printf(" %d", (int)hku);
    printf("\n");
    /* The unit walk has moved `hku`, so it goes back to -1 for the element walk. `element` still
       has its starting value, as the unit walk does not touch it. */
    hku = -1;
    while (ZelcTgtStnNextElement(file, i, &hku, &element) == ZEL_RESULT_OK) ++elements;
  }
  CHECK(elements > 0);
}

/* Station 1/3 (GROUP_B, FCS, DUAL_R): fields, an element on a new unit, a refused kind. */
static void EditStation(ZelcTgtFile* file) {
  uint32_t index = 0;
  int32_t value = -1;
  char text[ZELC_TEXT_MAX];
  CHECK(ZelcTgtFileFindStn(file, 1, 3, &index) == ZEL_RESULT_OK);
  CHECK(ZelcTgtStnGetNumber(file, index, ZELC_FIELD_GROUP, &value) == 0 && value == ZEL_GROUP_B);
  CHECK(ZelcTgtStnGetNumber(file, index, ZELC_FIELD_KIND, &value) == 0 && value == ZEL_KIND_FCS);
  CHECK(ZelcTgtStnGetNumber(file, index, ZELC_FIELD_REDUNDANCY, &value) == 0 &&
        value == ZEL_REDUNDANCY_DUAL_R);

  /* The same call is refused here and accepted after ZelcTgtStnAddUnit: an element of this unit
     can be set only once the station has the unit. */
  CHECK(ZelcTgtStnSetElement(file, index, ZEL_UNIT_RIO1_2, ZEL_ELEMENT_FAN_D2, 1) ==
        ZEL_RESULT_ELEMENT_INVALID);
  CHECK(ZelcTgtStnAddUnit(file, index, ZEL_UNIT_RIO1_2) == ZEL_RESULT_OK);
  CHECK(ZelcTgtStnSetElement(file, index, ZEL_UNIT_RIO1_2, ZEL_ELEMENT_FAN_D2, 1) == 0);
  CHECK(ZelcTgtStnGetElement(file, index, ZEL_UNIT_RIO1_2, ZEL_ELEMENT_FAN_D2, &value) == 0 &&
        value == 1);
  /* Two refusals that come from the group: a GROUP_B station takes neither HKU 0 nor the kind HIS. */
  CHECK(ZelcTgtStnAddUnit(file, index, ZEL_UNIT_HKU0) == ZEL_RESULT_NOT_IN_THIS_GROUP);
  CHECK(ZelcTgtStnSetNumber(file, index, ZELC_FIELD_KIND, ZEL_KIND_HIS) ==
        ZEL_RESULT_NOT_IN_THIS_GROUP);
  /* The station is 1/3, so number 1 would make it a second 1/1. */
  CHECK(ZelcTgtStnSetNumber(file, index, ZELC_FIELD_STN_NO, 1) == ZEL_PARSE_STN_REPEATED);
  CHECK(ZelcTgtStnSetNumber(file, index, ZELC_FIELD_DOMAIN_NO, 0) ==
        ZEL_PARSE_INVALID_DOMAIN_NO);
  /* The unit map is refused as a number to set; units are changed through calls such as
     ZelcTgtStnAddUnit. */
  CHECK(ZelcTgtStnSetNumber(file, index, ZELC_FIELD_DEVMAP, 0) == ZEL_RESULT_INVALID_ARGUMENT);
  CHECK(ZelcTgtStnSetText(file, index, ZELC_FIELD_STN_NAME, "EDITED_NAME") == 0);
  CHECK(ZelcTgtStnGetText(file, index, ZELC_FIELD_STN_NAME, text, sizeof text) == 0 &&
        strcmp(text, "EDITED_N") == 0);   /* cut to 8 characters */
  /* Four bytes hold three characters and the NUL, so "EDITED_N" arrives as "EDI": a buffer that is
     too small still gets a terminated beginning of the text. */
  CHECK(ZelcTgtStnGetText(file, index, ZELC_FIELD_STN_NAME, text, 4) ==
        ZEL_RESULT_BUFFER_TOO_SMALL && strcmp(text, "EDI") == 0);
}

static void AddAndRemove(ZelcTgtFile* file) {
  uint32_t index = 0, count = 0;
  /* `index` receives the place of the new station, which the next three calls use. */
  CHECK(ZelcTgtFileAddStn(file, 2, 40, ZEL_GROUP_C, ZEL_KIND_FCS, ZEL_REDUNDANCY_SINGLE_L,
                          &index) == ZEL_RESULT_OK);
  CHECK(ZelcTgtStnSetText(file, index, ZELC_FIELD_STN_TYPE, "FCSC40") == 0);
  CHECK(ZelcTgtStnSetNumber(file, index, ZELC_FIELD_SUB_GROUPS,
                            ZEL_SUBGROUP_BUS | ZEL_SUBGROUP_CPU) == 0);
  /* No ZelcTgtStnAddUnit is needed before this one, unlike for ZEL_UNIT_RIO1_2 in EditStation. */
  CHECK(ZelcTgtStnSetElement(file, index, ZEL_UNIT_CPUHKU, ZEL_ELEMENT_CPU, 1) == 0);
  /* The redundancy differs from that of the first 2/40, yet the station counts as repeated: domain
     and station number alone decide. */
  CHECK(ZelcTgtFileAddStn(file, 2, 40, ZEL_GROUP_C, ZEL_KIND_FCS, ZEL_REDUNDANCY_SINGLE_R,
                          NULL) == ZEL_PARSE_STN_REPEATED);
  CHECK(ZelcTgtFileAddStn(file, 2, 41, ZEL_GROUP_D, ZEL_KIND_HIS, ZEL_REDUNDANCY_DUAL_R,
                          NULL) == ZEL_RESULT_NOT_IN_THIS_GROUP);
  CHECK(ZelcTgtFileAddStn(file, 2, 42, ZEL_GROUP_C, ZEL_KIND_FCS, ZEL_REDUNDANCY_SINGLE_R,
                          NULL) == ZEL_RESULT_OK);
  /* The station was added with NULL for its index, so its place has to be looked up before it can
     be removed. */
  CHECK(ZelcTgtFileFindStn(file, 2, 42, &index) == 0);
  CHECK(ZelcTgtFileRemoveStn(file, index) == 0);
  CHECK(ZelcTgtFileFindStn(file, 2, 42, &index) == ZEL_RESULT_TARGET_NOT_FOUND);
  /* 11 loaded, plus 2/40 and 2/42, less 2/42, gives 12; the two refused additions must have left
     nothing behind. */
  CHECK(ZelcTgtFileCount(file, &count) == 0 && count == 12);
}

static void SaveAndReload(ZelcTgtFile* file) {
  ZelcTgtFile* again = NULL;
  uint32_t index = 0;
  int32_t value = 0, version = 0;
  ZELC_TIME created;
  char project[ZELC_TEXT_MAX];
  CHECK(ZelcTgtFileSave(file, "c_caller_edited.cfg", NULL) == ZEL_RESULT_OK);
  /* A fresh handle, so that the values checked below come from the saved file and not from the
     edited memory. */
  CHECK(ZelcTgtFileCreate(&again) == 0);
  CHECK(ZelcTgtFileLoad(again, "c_caller_edited.cfg") == 0);
  CHECK(ZelcTgtFileFindStn(again, 1, 3, &index) == 0);
  CHECK(ZelcTgtStnGetElement(again, index, ZEL_UNIT_RIO1_2, ZEL_ELEMENT_FAN_D2, &value) == 0 &&
        value == 1);
  CHECK(ZelcTgtFileFindStn(again, 2, 40, &index) == 0);
  CHECK(ZelcTgtStnGetElement(again, index, ZEL_UNIT_CPUHKU, ZEL_ELEMENT_CPU, &value) == 0 &&
        value == 1);
  CHECK(ZelcTgtFileInfo(again, &version, &created) == 0 && version == 5);
  CHECK(ZelcTgtFileGetText(again, ZELC_TGT_PROJECT, project, sizeof project) == 0 &&
        strcmp(project, "PLANT1") == 0);
  CHECK(ZelcTgtFileDestroy(again) == 0);
}

static void ExamineFaults(const char* dir) {
  ZelcTgtFile* file = NULL;
  struct FaultTally tally;
  char message[ZELC_TEXT_MAX];
  int32_t result;
  /* Tally knows the first error by a count of 0, so the tally must be cleared before the
     examination. */
  memset(&tally, 0, sizeof tally);
  CHECK(ZelcTgtFileCreate(&file) == 0);
  result = ZelcTgtFileExamine(file, Example(dir, "target_with_faults.cfg"), Tally, &tally);
  CHECK(result > 0 && result == tally.errors);
  CHECK(tally.first_code == ZEL_PARSE_INVALID_STN_NO && tally.first_line == 6);
  /* Asked for in UTF-8 because the tally holds the record's UTF-8 text; strcmp needs both in the
     same encoding. */
  CHECK(ZelcMessage(ZELC_MESSAGE_PARSE, tally.first_code, ZELC_ENCODING_UTF8, message,
                    sizeof message) == 0 && strcmp(message, tally.first_message) == 0);
  printf("faults: %d, first at line %d: %s\n", tally.errors, tally.first_line, message);
  CHECK(ZelcTgtFileReport(file, Example(dir, "target_with_faults.cfg"), "c_caller_report.txt") ==
        result);
  CHECK(ZelcTgtFileDestroy(file) == 0);
}

static void Compare(const char* dir) {
  /* 7 is neither of the verdicts expected below, so a call that leaves `verdict` alone cannot
     pass. It is set again before the second comparison for the same reason. */
  int32_t verdict = 7;
  /* Needs the file written by SaveAndReload; its edits make the two differ, which gives verdict 0. */
  CHECK(ZelcCompareFiles("c_caller_compare.txt", Example(dir, "target_plant.cfg"),
                         "c_caller_edited.cfg", &verdict) == 0);
  CHECK(verdict == 0);
  verdict = 7;
  /* Both arguments are the same pointer into path_buffer, which works only because both calls
     build the same path. */
  CHECK(ZelcCompareFiles("c_caller_compare.txt", Example(dir, "target_plant.cfg"),
                         Example(dir, "target_plant.cfg"), &verdict) == 0);
  CHECK(verdict == 1);
}

static void StationList(const char* dir) {
  ZelcStnList* list = NULL;
  uint32_t count = 0, i;
  int32_t value = 0;
  char text[ZELC_TEXT_MAX];
  CHECK(ZelcStnListCreate(&list) == 0);
  CHECK(ZelcStnListLoad(list, Example(dir, "station_list_plant.cfg")) == 0);
  CHECK(ZelcStnListCount(list, &count) == 0 && count > 0);
  for (i = 0; i < count; ++i) {
    CHECK(ZelcListStnGetNumber(list, i, ZELC_FIELD_DISABLE, &value) == 0);
    CHECK(ZelcListStnGetText(list, i, ZELC_FIELD_COMPUTER_NAME, text, sizeof text) == 0);
  }
  CHECK(ZelcListStnSetNumber(list, 0, ZELC_FIELD_DISABLE, 1) == 0);
  CHECK(ZelcListStnSetNumber(list, 0, ZELC_FIELD_MONITOR_DOMAIN_NO, 65) ==
        ZEL_PARSE_INVALID_DOMAIN_NO);
  CHECK(ZelcListStnAddUnit(list, 0, 21) == ZEL_RESULT_INVALID_HKU_NO);
  CHECK(ZelcListStnRemoveUnit(list, 0, ZEL_UNIT_RIO2_8) == ZEL_RESULT_INVALID_HKU_NO);
  CHECK(ZelcListStnSetText(list, 0, ZELC_FIELD_LOG_PATH, "D:\\LOGS\\ONE") == 0);
  /* The list is saved and loaded back into the same handle, so the two reads below check the log
     path and the disable flag after a trip through the file. */
  CHECK(ZelcStnListSave(list, "c_caller_list.cfg") == 0);
  CHECK(ZelcStnListLoad(list, "c_caller_list.cfg") == 0);
  CHECK(ZelcListStnGetText(list, 0, ZELC_FIELD_LOG_PATH, text, sizeof text) == 0 &&
        strcmp(text, "D:\\LOGS\\ONE") == 0);
  CHECK(ZelcListStnGetNumber(list, 0, ZELC_FIELD_DISABLE, &value) == 0 && value == 1);
  CHECK(ZelcStnListDestroy(list) == 0);
}

/* Every call checks its handle and pointers. */
static void BadArguments(void) {
  ZelcTgtFile* file = NULL;
  ZelcStnList* list = NULL;
  uint32_t count = 0;
  char text[8];
  CHECK(ZelcTgtFileCreate(NULL) == ZEL_RESULT_INVALID_ARGUMENT);
  CHECK(ZelcTgtFileCount(NULL, &count) == ZEL_RESULT_INVALID_ARGUMENT);
  CHECK(ZelcTgtFileCreate(&file) == 0);
  CHECK(ZelcTgtFileCount(file, NULL) == ZEL_RESULT_INVALID_ARGUMENT);
  CHECK(ZelcTgtFileLoad(file, NULL) == ZEL_RESULT_INVALID_ARGUMENT);
  /* A file just created has no stations, so even index 0 is out of range. */
  CHECK(ZelcTgtStnGetText(file, 0, ZELC_FIELD_STN_NAME, text, sizeof text) ==
        ZEL_RESULT_INDEX_OUT_OF_RANGE);
  /* A handle of another kind is refused, not misread. */
  CHECK(ZelcStnListCount((ZelcStnList*)file, &count) == ZEL_RESULT_INVALID_ARGUMENT);
  CHECK(ZelcTgtFileDestroy(file) == 0);
  /* `file` keeps its old value after the destroy; the next two checks expect a handle that is no
     longer live to be recognized and refused. */
  CHECK(ZelcTgtFileDestroy(file) == ZEL_RESULT_INVALID_ARGUMENT);
  CHECK(ZelcTgtFileCount(file, &count) == ZEL_RESULT_INVALID_ARGUMENT);
  CHECK(ZelcStnListCreate(&list) == 0);
  /* The refused destroy must leave the list alive, which the successful destroy after it shows. */
  CHECK(ZelcTgtFileDestroy((ZelcTgtFile*)list) == ZEL_RESULT_INVALID_ARGUMENT);
  CHECK(ZelcStnListDestroy(list) == 0);
  CHECK(ZelcMessage(ZELC_MESSAGE_RESULT, -16, ZELC_ENCODING_NATIVE, text, sizeof text) ==
        ZEL_RESULT_TARGET_NOT_FOUND && text[0] == '\0');
  CHECK(ZelcMessage(ZELC_MESSAGE_RESULT, 0, 2, text, sizeof text) ==
        ZEL_RESULT_INVALID_ARGUMENT);
  CHECK(ZelcElementName(ZEL_ELEMENT_FAN_D2, text, sizeof text) == 0 &&
        strcmp(text, "FAN_D2") == 0);
  CHECK(ZelcElementName(9, text, sizeof text) == ZEL_RESULT_ELEMENT_INVALID);
}

int main(int argc, char** argv) {
  ZelcTgtFile* file = NULL;
  /* Wrong usage exits with 2, apart from the 1 of failed checks. */
  if (argc != 2) {
    fprintf(stderr, "usage: c_caller EXAMPLES_DIR\n");
    return 2;
  }
  /* The library loaded is the one the headers describe. */
  CHECK(strcmp(ZelCfgVersion(), ZELCFG_VERSION_STRING) == 0);
  CHECK(ZelcTgtFileCreate(&file) == 0);
  CHECK(ZelcTgtFileLoad(file, Example(argv[1], "target_plant.cfg")) == 0);
  AuditPlant(file);
  EditStation(file);
  AddAndRemove(file);
  SaveAndReload(file);
  /* The edited plant lives on only in its saved file, which is what Compare reads. */
  CHECK(ZelcTgtFileDestroy(file) == 0);
  ExamineFaults(argv[1]);
  Compare(argv[1]);
  StationList(argv[1]);
  BadArguments();
  if (failures != 0) fprintf(stderr, "%d checks failed\n", failures);
  return failures == 0 ? 0 : 1;
}
