/*
 * Loads a workstation's device settings from the database into one TParametrizacaoPeriferico.
 * CarregaParametrizacaoPeriferico completes the SQL with one of two item conditions, binds the
 * parameters, opens the query and hands the current row to three fillers: scale, readers, and the
 * rest of the station. The small readers above them fix how a column becomes a field. The fillers
 * write separate fields and none moves the query, so their order is free, but they must run after
 * the query is open and known to hold a row.
 */
#include "devices/U_ParametrizacaoPeriferico.h"

#include "core/Query.h"

namespace {

// The item's column wins over the workstation's where it is not null.
const QString kSqlRotinasBalanca = QStringLiteral(
    "/*ROTINASBALANCA*/ SELECT\n"
    "  COALESCE(PBI.ARMAZENA_BUFFER, P.ARMAZENA_BUFFER) ARMAZENA_BUFFER,\n"
    "  COALESCE(PBI.BITS_DADOS, P.BITS_DADOS) BITS_DADOS,\n"
    "  COALESCE(PBI.BITS_PARADA, P.BITS_PARADA) BITS_PARADA,\n"
    "  COALESCE(PBI.BITS_SEGUNDOS, P.BITS_SEGUNDOS) BITS_SEGUNDOS,\n"
    "  COALESCE(PBI.CARACTER_ESTAB, P.CARACTER_ESTAB) CARACTER_ESTAB,\n"
    "  COALESCE(PBI.CARACTER_ZERADA, P.CARACTER_ZERADA) CARACTER_ZERADA,\n"
    "  COALESCE(PBI.CASAS_DECIMAIS_ARREDONDA_PESO, P.CASAS_DECIMAIS_ARREDONDA_PESO) "
    "CASAS_DECIMAIS_ARREDONDA_PESO,\n"
    "  COALESCE(PBI.CONTROLE_FLUXO, P.CONTROLE_FLUXO) CONTROLE_FLUXO,\n"
    "  COALESCE(PBI.FIM_STRING, P.FIM_STRING) FIM_STRING,\n"
    "  COALESCE(PBI.INICIO_STRING, P.INICIO_STRING) INICIO_STRING,\n"
    "  COALESCE(PBI.INTERVALO_PESO, P.INTERVALO_PESO) INTERVALO_PESO,\n"
    "  COALESCE(PBI.MASCARA_STRING_PESO, P.MASCARA_STRING_PESO) MASCARA_STRING_PESO,\n"
    "  COALESCE(PBI.NUMERO_DECIMAIS, P.NUMERO_DECIMAIS) NUMERO_DECIMAIS,\n"
    "  COALESCE(PBI.PARIDADE, P.PARIDADE) PARIDADE,\n"
    "  COALESCE(PBI.PORTA, P.PORTA) PORTA,\n"
    "  COALESCE(PBI.POSICOES_ESTAB, P.POSICOES_ESTAB) POSICOES_ESTAB,\n"
    "  COALESCE(PBI.POSICOES_PESO, P.POSICOES_PESO) POSICOES_PESO,\n"
    "  COALESCE(PBI.QUANTIDADE_VERIFICACAO_PESO, P.QUANTIDADE_VERIFICACAO_PESO) "
    "QUANTIDADE_VERIFICACAO_PESO,\n"
    "  COALESCE(PBI.SLEEP, P.SLEEP) SLEEP,\n"
    "  COALESCE(PBI.TAMANHO_STRING, P.TAMANHO_STRING) TAMANHO_STRING,\n"
    "  COALESCE(PBI.UTILIZA_ESTABILIZACAO_BALANCA, P.UTILIZA_ESTABILIZACAO_BALANCA) "
    "UTILIZA_ESTABILIZACAO_BALANCA,\n"
    "  COALESCE(PBI.VARIACAO_VERIFICACAO_PESO, P.VARIACAO_VERIFICACAO_PESO) "
    "VARIACAO_VERIFICACAO_PESO,\n"
    "  COALESCE(PBI.CAPACIDADE_PESO, P.CAPACIDADE_PESO) CAPACIDADE_PESO,\n"
    "  COALESCE(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA,\n"
    "  COALESCE(B.ROTINA, 'G') ROTINA,\n"
    "  P.ID_PARAMETRO_BALANCA, P.UTILIZA_ESTABILIZACAO_BALANCAO,\n"
    "  P.PORTA_LEITOR, P.TIPO_LEITOR, P.STRING_INICIO_LEITOR, P.STRING_FIM_LEITOR,\n"
    "  P.BITS_SEGUNDOS_LEITOR, P.BITS_DADOS_LEITOR, P.BITS_PARADA_LEITOR, P.PARIDADE_LEITOR,\n"
    "  P.CONTROLE_FLUXO_LEITOR, P.ENVIAR_FEEDBACK_LEITOR_SERIAL,\n"
    "  P.ATIVA_LEITOR_2, P.PORTA_LEITOR_2, P.TIPO_LEITOR_2, P.STRING_INICIO_LEITOR_2, "
    "P.STRING_FIM_LEITOR_2,\n"
    "  P.BITS_SEGUNDOS_LEITOR_2, P.BITS_DADOS_LEITOR_2, P.BITS_PARADA_LEITOR_2, "
    "P.PARIDADE_LEITOR_2,\n"
    "  P.CONTROLE_FLUXO_LEITOR_2, P.ENV_FEEDBACK_LEITOR_SERIAL_2,\n"
    "  P.PORTA_LEITOR_PH, P.TIPO_LEITOR_PH, P.BITS_SEGUNDOS_LEITOR_PH, P.BITS_DADOS_LEITOR_PH,\n"
    "  P.BITS_PARADA_LEITOR_PH, P.PARIDADE_LEITOR_PH, P.CONTROLE_FLUXO_LEITOR_PH, "
    "P.UTILIZA_LEITOR_PH,\n"
    "  P.STRING_INICIO_LEITOR_PH, P.STRING_FIM_LEITOR_PH, P.TAMANHO_MEDICAO_PH, "
    "P.POSICAO_INICIO_MEDICAO_PH,\n"
    "  P.NUMERO_DECIMAIS_MEDICAO_PH, P.USA_SPOOL_IMPRESSAO_ETIQUETA, P.TERMINAL_SEM_PORTA_SERIAL, "
    "P.UTILIZA_RFID,\n"
    "  P.EQUIP_CLAS_CONFIRMACAO_AUTO, P.EQUIP_CLAS_CARC_INI_STR, P.EQUIP_CLAS_CARC_FIM_STR, "
    "P.EQUIP_CLAS_PORTA,\n"
    "  P.EQUIP_CLAS_BITS_SEGUNDOS, P.EQUIP_CLAS_BITS_DADOS, P.EQUIP_CLAS_BITS_PARADA, "
    "P.EQUIP_CLAS_PARIDADE,\n"
    "  P.EQUIP_CLAS_CONTROLE_FLUXO, P.EQUIP_CLAS_INICIO_TOUCINHO, P.EQUIP_CLAS_TAMANHO_TOUCINHO,\n"
    "  P.EQUIP_CLAS_INICIO_LOMBO, P.EQUIP_CLAS_TAMANHO_LOMBO, P.EQUIP_CLAS_INICIO_PCM, "
    "P.EQUIP_CLAS_TAMANHO_PCM,\n"
    "  P.TROCAR_PROD_BALANCA_ZERADA, P.PORTA_IMPRESSORA_1, P.PORTA_IMPRESSORA_2, P.TERMINAL_DIF,\n"
    "  PBI.ID_PARAMETRO_BALANCA_ITEM, PBI.TAMANHO_BUFFER, PBI.COMANDO_LEITURA_BALANCA,\n"
    "  PBI.PROTOCOLO_CAPTURA_PESO, PBI.COMUNICACAO, PBI.IP, PBI.IP_PORTA, "
    "PBI.DETECTAR_PORTA_SERIAL,\n"
    "  COALESCE(PBI.FORMA_ENVIO_PESO, B.FORMA_ENVIO_PESO) FORMA_ENVIO_PESO,\n"
    "  COALESCE(PBI.POSICAO_INICIO_SEQ_PESAGEM, B.POSICAO_INICIO_SEQ_PESAGEM) "
    "POSICAO_INICIO_SEQ_PESAGEM,\n"
    "  COALESCE(PBI.TAMANHO_SEQ_PESAGEM, B.TAMANHO_SEQ_PESAGEM) TAMANHO_SEQ_PESAGEM\n"
    "FROM VORTA_PCP.PARAMETRO_BALANCA P\n"
    "LEFT JOIN VORTA_PCP.PARAMETRO_BALANCA_ITEM PBI ON P.ID_PARAMETRO_BALANCA = "
    "PBI.ID_PARAMETRO_BALANCA\n"
    "LEFT JOIN VORTA_PCP.BALANCA B ON PBI.ID_BALANCA = B.ID_BALANCA\n"
    "WHERE P.ESTACAO = :NOME_ESTACAO\n"
    "  AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "  AND %1");
// A named item; or the default item (PADRAO 1, or the workstation alone when it has none). The
// always-true comparison keeps the parameter in the statement.
const QString kCondicaoItemInformado =
    QStringLiteral("PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA");
// A workstation without items still yields a row through the LEFT JOIN, with the PBI columns null;
// COALESCE then turns the null PADRAO into 1 and the row passes. An item whose own PADRAO is null
// counts as default in the same way.
const QString kCondicaoItemPadrao = QStringLiteral(
    "COALESCE(PBI.PADRAO, 1) = 1 AND :ITEM_BALANCA::integer = :ITEM_BALANCA::integer");

// The column name must match a name or alias in the SELECT list above, here and in the other
// readers. The value is narrowed to 32 bits, so the column has to fit.
int32_t inteiro(const TQuery& q, const char* coluna) {
    return static_cast<int32_t>(q.field(QLatin1String(coluna)).asInteger());
}
// Same as inteiro for 16-bit fields; the range is -32768 to 32767.
int16_t curto(const TQuery& q, const char* coluna) {
    return static_cast<int16_t>(q.field(QLatin1String(coluna)).asInteger());
}
double real(const TQuery& q, const char* coluna) {
    return q.field(QLatin1String(coluna)).asFloat();
}
// Text as the field gives it, neither trimmed nor upper-cased.
QString texto(const TQuery& q, const char* coluna) {
    return q.field(QLatin1String(coluna)).asString();
}
// Upper-cases but does not trim, so blanks around the value stay in it.
QString maiusculo(const TQuery& q, const char* coluna) {
    return texto(q, coluna).toUpper();
}
// Only 1 is true; 0, 2 or a negative number are all false.
bool umSim(const TQuery& q, const char* coluna) {
    return inteiro(q, coluna) == 1;
}
// Keeps the first character of a longer text, so "EST" gives "E"; an empty text stays empty.
QString primeiro(const TQuery& q, const char* coluna) {
    return texto(q, coluna).left(1);
}
// Text that ParidadeDeTexto does not know, an empty one included, becomes ppEspaco.
TParidadePeriferico paridade(const TQuery& q, const char* coluna) {
    return ParidadeDeTexto(texto(q, coluna));
}
// Unknown or empty text becomes cfNenhum.
TControleFluxo fluxo(const TQuery& q, const char* coluna) {
    return ControleFluxoDeTexto(texto(q, coluna));
}

// Most of these columns are already merged by the SQL, so the filler does not know whether a value
// came from the item or from the workstation. Each field is assigned unconditionally, which
// replaces whatever the structure started with.
void preencheBalanca(TParametrizacaoPeriferico& p, const TQuery& q) {
    p.ArmazenaBuffer = umSim(q, "ARMAZENA_BUFFER");
    // The name comes from the scale model linked to the item, or from the workstation's BALANCA
    // column when the item has no model.
    p.Balanca = maiusculo(q, "NOME_MODELO_BALANCA");
    // The SQL supplies 'G' when no model is linked or its ROTINA is null.
    p.TipoRotinaBalanca = maiusculo(q, "ROTINA");
    p.PortaComunicacao = maiusculo(q, "PORTA");
    p.TempoEspera = inteiro(q, "SLEEP");
    // The two marker fields hold one character each, whatever the length of the column's text.
    p.CaracterEstab = primeiro(q, "CARACTER_ESTAB");
    p.CaracterOsc = primeiro(q, "CARACTER_ZERADA");
    p.MascaraStringPeso = texto(q, "MASCARA_STRING_PESO");
    // The first selector may be overridden by the item, while the second exists only on the
    // workstation. Once a row is found both take the column's value, so the starting 1 survives
    // only when there is no row.
    p.UtilizaEstabilizacaoBalanca = inteiro(q, "UTILIZA_ESTABILIZACAO_BALANCA");
    p.UtilizaEstabilizacaoBalancao = inteiro(q, "UTILIZA_ESTABILIZACAO_BALANCAO");
    // Comes from the item alone, with no workstation value behind it, unlike TAMANHO_STRING on the
    // next line.
    p.TamanhoBuffer = inteiro(q, "TAMANHO_BUFFER");
    p.TamanhoString = inteiro(q, "TAMANHO_STRING");
    p.NumeroDecimais = inteiro(q, "NUMERO_DECIMAIS");
    // The start and stop of the scale's message are integers here, while those of the readers are
    // texts.
    p.CaracterInicio = inteiro(q, "INICIO_STRING");
    p.CaracterFim = inteiro(q, "FIM_STRING");
    p.PosicoesInicioPeso = inteiro(q, "POSICOES_PESO");
    p.PosicoesInicioEstab = inteiro(q, "POSICOES_ESTAB");
    p.QuantidadeVerificacaoPeso = inteiro(q, "QUANTIDADE_VERIFICACAO_PESO");
    // Read as an integer and widened, so the field holds a whole number although its type is
    // double.
    p.VariacaoVerificacaoPeso =
        static_cast<double>(q.field(QStringLiteral("VARIACAO_VERIFICACAO_PESO")).asInteger());
    p.CapacidadeBalanca = real(q, "CAPACIDADE_PESO");
    p.BitsSegundos = inteiro(q, "BITS_SEGUNDOS");
    p.BitsDados = inteiro(q, "BITS_DADOS");
    // Read as floating point because stop bits can be 1.5.
    p.BitsParada = real(q, "BITS_PARADA");
    p.Paridade = paridade(q, "PARIDADE");
    p.ControleFluxo = fluxo(q, "CONTROLE_FLUXO");
    p.IntervaloPeso = inteiro(q, "INTERVALO_PESO");
    // This and the two indicator fields below fall back from the item to the scale model, not to
    // the workstation.
    p.FormaEnvioPeso = inteiro(q, "FORMA_ENVIO_PESO");
    p.PosicaoInicioIndicadorPesagem = inteiro(q, "POSICAO_INICIO_SEQ_PESAGEM");
    p.TamanhoIndicadorPesagem = inteiro(q, "TAMANHO_SEQ_PESAGEM");
    // The command, the protocol and the network fields that follow are columns of the item alone;
    // the workstation has no value to stand in for them.
    p.ComandoLeituraPrix = curto(q, "COMANDO_LEITURA_BALANCA");
    // One column feeds this field and the next, so a change of PROTOCOLO_CAPTURA_PESO reaches
    // both.
    p.protocoloBalancaPrix = curto(q, "PROTOCOLO_CAPTURA_PESO");
    p.protocoloCapturaPeso = curto(q, "PROTOCOLO_CAPTURA_PESO");
    p.balancaComunicacao = texto(q, "COMUNICACAO");
    p.balancaIP = texto(q, "IP");
    p.balancaIpPorta = curto(q, "IP_PORTA");
    p.detectar_porta_serial = curto(q, "DETECTAR_PORTA_SERIAL");
    // Identifies the item the row came from. Its column is null when the workstation has no item,
    // whereas the workstation id below is taken from the table that leads the join.
    p.id_parametro_balanca_item = q.field(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger();
    p.id_parametro_balanca = q.field(QStringLiteral("ID_PARAMETRO_BALANCA")).asInteger();
}

// Fills three sets of serial settings: the reader, the second reader and the PH reader. Their
// columns all come from the workstation row, so choosing another scale item does not change them.
void preencheLeitores(TParametrizacaoPeriferico& p, const TQuery& q) {
    p.PortaComunicacaoLeitor = maiusculo(q, "PORTA_LEITOR");
    // The type and the start and stop texts keep their case, since the framer looks for the stop
    // text case-sensitively.
    p.TipoLeitor = texto(q, "TIPO_LEITOR");
    p.StringInicioLeitor = texto(q, "STRING_INICIO_LEITOR");
    p.StringFimLeitor = texto(q, "STRING_FIM_LEITOR");
    p.BitsSegundosLeitor = inteiro(q, "BITS_SEGUNDOS_LEITOR");
    p.BitsDadosLeitor = inteiro(q, "BITS_DADOS_LEITOR");
    p.BitsParadaLeitor = real(q, "BITS_PARADA_LEITOR");
    p.ParidadeLeitor = paridade(q, "PARIDADE_LEITOR");
    p.ControleFluxoLeitor = fluxo(q, "CONTROLE_FLUXO_LEITOR");
    p.EnviarFeedBackLeitorSerial = inteiro(q, "ENVIAR_FEEDBACK_LEITOR_SERIAL");
    // Copied as a number and not tested here: the second reader's port and settings are filled
    // even when it is switched off, so callers have to look at this field.
    p.AtivaLeitor2 = inteiro(q, "ATIVA_LEITOR_2");
    p.PortaComunicacaoLeitor2 = maiusculo(q, "PORTA_LEITOR_2");
    p.TipoLeitor2 = texto(q, "TIPO_LEITOR_2");
    p.StringInicioLeitor2 = texto(q, "STRING_INICIO_LEITOR_2");
    p.StringFimLeitor2 = texto(q, "STRING_FIM_LEITOR_2");
    p.BitsSegundosLeitor2 = inteiro(q, "BITS_SEGUNDOS_LEITOR_2");
    p.BitsDadosLeitor2 = inteiro(q, "BITS_DADOS_LEITOR_2");
    p.BitsParadaLeitor2 = real(q, "BITS_PARADA_LEITOR_2");
    p.ParidadeLeitor2 = paridade(q, "PARIDADE_LEITOR_2");
    p.ControleFluxoLeitor2 = fluxo(q, "CONTROLE_FLUXO_LEITOR_2");
    // The column is shortened to ENV_FEEDBACK here, unlike the first reader's ENVIAR_FEEDBACK; the
    // two names cannot be derived from each other.
    p.EnviarFeedBackLeitorSerial2 = inteiro(q, "ENV_FEEDBACK_LEITOR_SERIAL_2");
    p.PortaComunicacaoLeitorPH = maiusculo(q, "PORTA_LEITOR_PH");
    p.TipoLeitorPH = texto(q, "TIPO_LEITOR_PH");
    p.BitsSegundosLeitorPH = inteiro(q, "BITS_SEGUNDOS_LEITOR_PH");
    p.BitsDadosLeitorPH = inteiro(q, "BITS_DADOS_LEITOR_PH");
    p.BitsParadaLeitorPH = real(q, "BITS_PARADA_LEITOR_PH");
    p.ParidadeLeitorPH = paridade(q, "PARIDADE_LEITOR_PH");
    p.ControleFluxoLeitorPH = fluxo(q, "CONTROLE_FLUXO_LEITOR_PH");
    // Like AtivaLeitor2, this is kept as the raw number and does not stop the other PH fields from
    // being filled.
    p.TerminalPossuiLeitorPH = inteiro(q, "UTILIZA_LEITOR_PH");
    p.StringInicioLeitorPH = texto(q, "STRING_INICIO_LEITOR_PH");
    p.StringFimLeitorPH = texto(q, "STRING_FIM_LEITOR_PH");
    // Length, start and decimals describe the measurement; they are copied without a range check,
    // so the code that cuts the text must check them.
    p.TamanhoMedicaoPH = inteiro(q, "TAMANHO_MEDICAO_PH");
    p.PosicaoInicioMedicaoPH = inteiro(q, "POSICAO_INICIO_MEDICAO_PH");
    p.NumeroDecimaisMedicaoPH = inteiro(q, "NUMERO_DECIMAIS_MEDICAO_PH");
}

// Takes the remaining columns of the workstation: label printing, RFID, the classification
// equipment and the printers. As with the readers, the scale item has no say in them.
void preencheEstacao(TParametrizacaoPeriferico& p, const TQuery& q) {
    // Reduced to a bool, so only 1 turns it on; the two fields below keep the column's number.
    p.UsaSpoolImpressaoEtiqueta = umSim(q, "USA_SPOOL_IMPRESSAO_ETIQUETA");
    p.TerminalSemPortaSerial = inteiro(q, "TERMINAL_SEM_PORTA_SERIAL");
    p.utilizaRFID = inteiro(q, "UTILIZA_RFID");
    p.EquipClasConfirmacaoAuto = umSim(q, "EQUIP_CLAS_CONFIRMACAO_AUTO");
    // Delimiters are kept exactly as stored, blanks and case included.
    p.EquipClasCarcIniStr = texto(q, "EQUIP_CLAS_CARC_INI_STR");
    p.EquipClasCarcFimStr = texto(q, "EQUIP_CLAS_CARC_FIM_STR");
    p.EquipClasPortaComunicacao = maiusculo(q, "EQUIP_CLAS_PORTA");
    p.EquipClasBitsSegundos = inteiro(q, "EQUIP_CLAS_BITS_SEGUNDOS");
    p.EquipClasBitsDados = inteiro(q, "EQUIP_CLAS_BITS_DADOS");
    p.EquipClasBitsParada =
        static_cast<double>(q.field(QStringLiteral("EQUIP_CLAS_BITS_PARADA")).asInteger());
    p.EquipClasParidade = paridade(q, "EQUIP_CLAS_PARIDADE");
    p.EquipClasControleFluxo = fluxo(q, "EQUIP_CLAS_CONTROLE_FLUXO");
    // Each of the three measurements is a start and a length, copied as they are with no check
    // that the pair fits a message.
    p.PosicaoInicialToucinho = curto(q, "EQUIP_CLAS_INICIO_TOUCINHO");
    p.TamanhoToucinho = curto(q, "EQUIP_CLAS_TAMANHO_TOUCINHO");
    p.PosicaoInicialLombo = curto(q, "EQUIP_CLAS_INICIO_LOMBO");
    p.TamanhoLombo = curto(q, "EQUIP_CLAS_TAMANHO_LOMBO");
    p.PosicaoCarneMagra = curto(q, "EQUIP_CLAS_INICIO_PCM");
    p.TamanhoCarneMagra = curto(q, "EQUIP_CLAS_TAMANHO_PCM");
    p.trocarProdBalancaZerada = curto(q, "TROCAR_PROD_BALANCA_ZERADA");
    // Printer ports keep their case, unlike the serial port names, which go through maiusculo.
    p.portaImpressora1 = texto(q, "PORTA_IMPRESSORA_1");
    p.portaImpressora2 = texto(q, "PORTA_IMPRESSORA_2");
    p.terminalDIF = curto(q, "TERMINAL_DIF");
}

}  // namespace

// Compares after trimming and upper-casing, so " par " gives ppPar. Anything unmatched falls
// through to ppEspaco, which makes it both the value for space parity and the default.
TParidadePeriferico ParidadeDeTexto(const QString& texto) {
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("NENHUM")) return ppNenhum;
    if (t == QLatin1String("PAR")) return ppPar;
    // QStringLiteral because the accented letter is not plain ASCII and QLatin1String would read
    // its UTF-8 bytes as two characters. toUpper turns "ímpar" into this form.
    if (t == QStringLiteral("ÍMPAR")) return ppImpar;
    if (t == QLatin1String("MARCA")) return ppMarca;
    return ppEspaco;
}

// Same comparison as ParidadeDeTexto, but here the fallback is no flow control.
TControleFluxo ControleFluxoDeTexto(const QString& texto) {
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("HARDWARE")) return cfHardware;
    if (t == QLatin1String("SOFTWARE")) return cfSoftware;
    return cfNenhum;
}

// With itemBalanca 0 the default item is loaded; with 7, item 7, provided it belongs to this
// workstation and company. Otherwise no row is found and the cleared structure is returned.
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(int codigoEmpresa,
                                                          const QString& nomeEstacao,
                                                          int itemBalanca) {
    TParametrizacaoPeriferico p;  // cleared: both stability selectors start at 1, the ids at 0
    // The condition goes into the text before the query is built. Both conditions name
    // :ITEM_BALANCA, so the same three binds serve either one.
    TQuery q(kDataBase, kSqlRotinasBalanca.arg(itemBalanca != 0 ? kCondicaoItemInformado
                                                                : kCondicaoItemPadrao));
    q.bind(QStringLiteral("NOME_ESTACAO"), FieldType::Text, nomeEstacao)
        .bind(QStringLiteral("CODIGO_EMPRESA"), FieldType::Integer, codigoEmpresa)
        .bind(QStringLiteral("ITEM_BALANCA"), FieldType::Integer, itemBalanca);
    q.open();
    if (q.isEmpty()) return p;
    // Set only when a row exists. AbrePortaBalanca and AbrePortaLeitor read it to choose between
    // these settings and PORT.INI.
    p.Parametrizado = true;
    preencheBalanca(p, q);
    preencheLeitores(p, q);
    preencheEstacao(p, q);
    return p;
}
