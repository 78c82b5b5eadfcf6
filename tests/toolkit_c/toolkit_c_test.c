/* The toolkit's C interface (zelcfg_toolkit_c.h) from C: what it gives is what the zelcfg
 * tool prints for the same files (the tool's golden files), its refusals are the tool's
 * texts, and every output is the caller's to free. Run in the source tree, so that the
 * paths in the outputs are those of the golden files. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "../support/c_check.h"
#include "zelcfg_toolkit_c.h"

/* The whole file, with its size; NULL when it cannot be read. */
static char* ReadAll(const char* path, size_t* size) {
  FILE* f = fopen(path, "rb");
  char* data;
  long n;
  if (f == NULL) return NULL;
  fseek(f, 0, SEEK_END);
  n = ftell(f);
  fseek(f, 0, SEEK_SET);
  data = (char*)malloc((size_t)n + 1);
  *size = fread(data, 1, (size_t)n, f);
  data[*size] = '\0';
  fclose(f);
  return data;
}

/* `text` with every CR LF as LF, as the golden files hold it. */
static void DropCr(char* text) {
  char* out = text;
  for (; *text != '\0'; ++text)
    if (!(text[0] == '\r' && text[1] == '\n')) *out++ = *text;
  *out = '\0';
}

static int SameAsGolden(const char* text, const char* golden) {
  size_t size;
  char* expected = ReadAll(golden, &size);
  int same = expected != NULL && strcmp(text, expected) == 0;
  if (!same) fprintf(stderr, "differs from %s:\n%s\n", golden, text);
  free(expected);
  return same;
}

#define FX "tests/tool/fixtures/"
#define GOLDEN "tests/tool/golden/"

static void FormatsAsTheToolDoes(void) {
  size_t size = 0, inSize = 0;
  char* formatted = NULL;
  char* again = NULL;
  char* refusal = (char*)"untouched";
  char* input = ReadAll(FX "fmt_comments_target.cfg", &inSize);

  CHECK(ZeltFormatFile(FX "fmt_comments_target.cfg", NULL, 0, &formatted, &size, &refusal) ==
         ZELT_DONE);
  CHECK(refusal == NULL);
  /* The file's own line ends: an LF file stays one. */
  CHECK(formatted != NULL && size == strlen(formatted) && strchr(formatted, '\r') == NULL);
  /* The same bytes handed over, under the file's name. */
  CHECK(ZeltFormatBytes(FX "fmt_comments_target.cfg", input, inSize, "target", 0, &again,
                         NULL, NULL) == ZELT_DONE);
  CHECK(again != NULL && formatted != NULL && strcmp(again, formatted) == 0);
  if (formatted != NULL) {
    DropCr(formatted);
    CHECK(SameAsGolden(formatted, GOLDEN "fmt_comments_target.out"));
  }
  ZeltFree(formatted);
  ZeltFree(again);
  free(input);
}

static void NamesWhatItRefuses(void) {
  static const struct {
    const char* path;
    const char* kind;
    int32_t result;
    const char* golden; /* the tool's standard error, or NULL */
    const char* words;  /* what the refusal says */
  } cases[] = {
      {FX "fmt_losses.cfg", NULL, ZELT_REFUSED, GOLDEN "fmt_losses.err", "nothing written"},
      {FX "stations_faulty.cfg", NULL, ZELT_REFUSED, GOLDEN "fmt_faulty.err",
       "nothing done"},
      {FX "types_small.cfg", NULL, ZELT_FAILED, NULL, "station type file"},
      {FX "not_a_config.txt", NULL, ZELT_FAILED, NULL, "not_a_config.txt"},
      {"no/such/file.cfg", NULL, ZELT_FAILED, NULL, "no/such/file.cfg"},
      {FX "fmt_comments_target.cfg", "nonsense", ZELT_FAILED, NULL, "--kind"},
  };
  size_t i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    char* formatted = (char*)"untouched";
    char* refusal = NULL;
    size_t size = 99;
    CHECK(ZeltFormatFile(cases[i].path, cases[i].kind, 0, &formatted, &size, &refusal) ==
           cases[i].result);
    CHECK(formatted == NULL && size == 0);
    CHECK(refusal != NULL && strstr(refusal, cases[i].words) != NULL);
    if (refusal != NULL && cases[i].golden != NULL)
      CHECK(SameAsGolden(refusal, cases[i].golden));
    if (refusal != NULL && strstr(refusal, cases[i].words) == NULL)
      fprintf(stderr, "case %u: %s\n", (unsigned)i, refusal);
    ZeltFree(refusal);
  }
  /* What formatting loses, formatted all the same when allowed. */
  {
    char* formatted = NULL;
    CHECK(ZeltFormatFile(FX "fmt_losses.cfg", NULL, 1, &formatted, NULL, NULL) == ZELT_DONE);
    if (formatted != NULL) DropCr(formatted);
    CHECK(formatted != NULL && SameAsGolden(formatted, GOLDEN "fmt_losses_allowed.out"));
    ZeltFree(formatted);
  }
}

static void ComparesAsData(void) {
  char* json = NULL;
  char* refusal = NULL;
  CHECK(ZeltDifferences(FX "compare_local.cfg", FX "compare_remote.cfg", &json, &refusal) ==
         ZELT_DIFFERENT);
  CHECK(refusal == NULL && json != NULL && SameAsGolden(json, GOLDEN "compare_json.out"));
  ZeltFree(json);

  json = NULL;
  CHECK(ZeltDifferences("examples/target_plant.cfg", "examples/target_plant.cfg", &json,
                         NULL) == ZELT_DONE);
  CHECK(json != NULL && strstr(json, "\"identical\": true") != NULL);
  ZeltFree(json);

  json = (char*)"untouched";
  CHECK(ZeltDifferences("examples/target_plant.cfg", "examples/target_with_faults.cfg", &json,
                         &refusal) == ZELT_REFUSED);
  CHECK(json == NULL && refusal != NULL &&
         SameAsGolden(refusal, GOLDEN "compare_json_faulty.err"));
  ZeltFree(refusal);

  CHECK(ZeltDifferences("examples/station_list_plant.cfg", "examples/target_plant.cfg", NULL,
                         &refusal) == ZELT_FAILED);
  CHECK(refusal != NULL && strstr(refusal, "not a target station file") != NULL);
  ZeltFree(refusal);
  CHECK(ZeltDifferences(NULL, "examples/target_plant.cfg", NULL, NULL) == ZELT_FAILED);
  ZeltFree(NULL);
}

#define PLANT "tests/plant/plant_a/"

/* The audit's document carries the findings with both sides; what it cannot audit it names. */
static void AuditsAPlant(void) {
  char* json = NULL;
  char* refusal = NULL;
  CHECK(ZeltAudit(PLANT "target.cfg", NULL, PLANT "SystemRevisionInf.txt", NULL, &json,
                  &refusal) == ZELT_DIFFERENT);
  CHECK(refusal == NULL && json != NULL && strstr(json, "\"id\": \"ZC155\"") != NULL &&
        strstr(json, "\"file\": \"" PLANT "SystemRevisionInf.txt\"") != NULL);
  ZeltFree(json);

  json = (char*)"untouched";
  CHECK(ZeltAudit(FX "no_such_file.cfg", NULL, NULL, PLANT "types.cfg", &json, &refusal) ==
        ZELT_FAILED);
  CHECK(json == NULL && refusal != NULL && strstr(refusal, FX "no_such_file.cfg: ") == refusal);
  ZeltFree(refusal);
  CHECK(ZeltAudit(PLANT "target.cfg", NULL, NULL, NULL, NULL, &refusal) == ZELT_FAILED);
  CHECK(refusal != NULL && strstr(refusal, "two or more") != NULL);
  ZeltFree(refusal);
}

int main(void) {
  FormatsAsTheToolDoes();
  NamesWhatItRefuses();
  ComparesAsData();
  AuditsAPlant();
  if (failures != 0) fprintf(stderr, "%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
