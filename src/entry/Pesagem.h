#pragma once
// The module's four exports, as the host calls them (extern "C", looked up by name).

#define PESAGEM_EXPORT __attribute__((visibility("default")))

extern "C" {
// (ignored, the host's open PGconn*, ignored)
PESAGEM_EXPORT void DBSync(void* ignorado1, void* handle, void* ignorado3);
// (ignored, modal flag: zero modeless, non-zero modal)
PESAGEM_EXPORT void Ex_F_Quarteio(void* ignorado, unsigned char modal);
PESAGEM_EXPORT void Ex_F_PesagemGancheira(void* ignorado, unsigned char modal);
PESAGEM_EXPORT void LibExit();
}
