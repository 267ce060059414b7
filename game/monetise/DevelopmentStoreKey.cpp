#include "game/monetise/DevelopmentStoreKey.h"

namespace game {

const char* const kDevelopmentStoreKeyPem =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIEvgIBADANBgkqhkiG9w0BAQEFAASCBKgwggSkAgEAAoIBAQC9nbGYLneqFwul\n"
    "uzKTjNuDcOk8tEYneSa2ox53MSe9eJst865o7GkjaU3Xxyxzl5mPy+BlNrQXt1tm\n"
    "bsVQ34/jGyI6fn2utzvf4BX70guy1tOs2bDCVCpi1AidG8kFoyEkti8dKbfIyu5/\n"
    "hf5o5wiZoHWjbpJJawGj6j9P7QL4IwFfd/WTgyAlZjNXruY708Jb+l7mlJIMEto7\n"
    "e8lExwaeGca3scPI+d9HDX5i8X4/xzDzcPbGmd/vVRZA9984QAqSunmdfc9gPrwQ\n"
    "cZlU6wZ6ajz0EqNNv3DbZPHdAIpD1afszLNTOJnjYgob8vNOjCXiBoYe7vGEiKMz\n"
    "WZqs1JHHAgMBAAECggEAS7j5/0gvSaHCaQEFBZ+u2iLxQejMS186cp1ZwUfEEwpj\n"
    "DkrOT+B5bEbVa2KDAfZ8wMwuZL0f1ojG23VJHy7oi01+sdVp46gRJSqcHOCZA2Z/\n"
    "Sfv1duWdt7HtbrB16uZmif6negH6/xjrfcnI+6On75IA6K9zhBZTpV4awpRoJydD\n"
    "QPJTqdHZyD0m1nFqStRRWBioK/abXnXAU6GcSQPQ3hGsSO3kgiMdp8defoluDcMe\n"
    "uIogBmc/iLgzPp2ta7dRRprr55EnDbkCNNA+nC9Jn2btVUVbKRuWSHwqeJZFoTgi\n"
    "b767dluLZJxKGvouIzqOYWGlLDDJxY9ixaJnrHC/AQKBgQDrHuh6p/l9BirGZCUW\n"
    "hCSDBHhS3vxUcbx4aID0UD2p58loi6cY1YJDbPfMdFz89ABGiQrLBOgcNsisyl3Y\n"
    "hQHwcBAci83mUZC+kXp+5DdVhBzr2yk1HVe1ou1Tr3i+kitxI872Ghgu7YCtl2Qp\n"
    "4488Ghffyg4D6WNVzFV/4AScJwKBgQDOdE70rZYzUbb+bMliM7oVZRqsjoMoivM1\n"
    "y0rORzVXN1NvjrwW0g628BA7/PqoHd75K1v0HVWGr1tFNIxe9E0x57N0jzE8Ddt+\n"
    "g9T9wcCBwAd4VqpG9gCuEtfqqVExixvWsYEXl9IcKN1ECECaQfAufIleAlfZ8SID\n"
    "Nb7C0UTBYQKBgQDkdzorxYE2rYFvGey3/luEPBm3XRoP7BzZW6LCxB3HNYWOYvVR\n"
    "ulZDsmTvdLrOyUJjR9MHB5OLpuhEjre2JziFLD9bnbXLccKWisJe/t+N5zw7KtDV\n"
    "3ddWliTKxp0rgNlZrRP0K9MH9pytEYiw84BBRJGiUbJgtq5htpX2FfYkzQKBgQCx\n"
    "c1LyB8nULmZFZSfrGl7VSOOWcZ/WVygYkrWne5kjb9BtUJfmXYJ8RvcNOLIRkis2\n"
    "q8gLmLMMYujmIPaOHxnCzU533yQIZDjHE3Uc704RuAYzrvoIqCWJeXTQo9u/47t3\n"
    "23YD22CjB5S3hwhQDmDs8+n2PblZAGOlsqpWNR0NwQKBgD3c/W5xWLycJ/3exFgl\n"
    "lSOpWX+ocAKi7Wuoq/VRiTe+XJKEpRFsXzbiH5ZYXru7ESOL3TvYIRUEzmlr/ihf\n"
    "X/pIlszPc1DmeRmyAyjcAwAsr9XQJOdu3vEjd4Ve6WkdxuhDsqtGGVGabPFwYrKJ\n"
    "JtiFQ8pYLCGkjIVcjShLTdsr\n"
    "-----END PRIVATE KEY-----\n";

}  // namespace game
