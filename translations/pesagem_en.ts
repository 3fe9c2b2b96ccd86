<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>AbreTelaPrincipal</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>Server date/time is too different from this computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>Guarda</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>Pesagem</name>
    <message>
        <source>A tela &quot;%1&quot; ainda não faz parte deste módulo.</source>
        <translation>The screen &quot;%1&quot; is not part of this module yet.</translation>
    </message>
    <message>
        <source>Pesagem Gancheira</source>
        <translation>Hook-Rack Weighing</translation>
    </message>
    <message>
        <source>O parâmetro de sessão &quot;%1&quot; não pode ser assumido: o nome ou o valor tem uma quebra de linha, ou o nome tem &quot;=&quot;.</source>
        <translation>Session parameter &quot;%1&quot; cannot be taken: its name or value has a line break, or its name has &quot;=&quot;.</translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <source>Banco de dados &quot;%1&quot; não encontrado.</source>
        <translation>Database &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>Conexão inválida.</source>
        <translation>Invalid connection.</translation>
    </message>
    <message>
        <source>Banco de dados &quot;%1&quot; não conectado.</source>
        <translation>Database &quot;%1&quot; not connected.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa em &quot;%1&quot;.</source>
        <translation>A transaction is already active on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A transação deste trecho já foi encerrada; nada dele foi confirmado.</source>
        <translation>The transaction of this step has already ended; none of it was committed.</translation>
    </message>
    <message>
        <source>A transação falhou e foi desfeita; nada foi gravado.</source>
        <translation>The transaction failed and was rolled back; nothing was stored.</translation>
    </message>
    <message>
        <source>Nenhuma transação ativa em &quot;%1&quot;.</source>
        <translation>No transaction active on &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query data</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query chart</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical details</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_EtiquetasPendentes</name>
    <message>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>&amp;Desistir</source>
        <translation>&amp;Give up</translation>
    </message>
    <message>
        <source>Aguardando o fim da etiqueta em andamento...</source>
        <translation>Waiting for the label in progress to finish...</translation>
    </message>
    <message>
        <source>Etiquetas não impressas (%1). Imprima-as de novo como segunda via:</source>
        <translation>Labels not printed (%1). Print them again as second copies:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Imprimindo etiquetas: %1 ainda em impressão.</source>
        <translation>Printing labels: %1 still being printed.</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Select GRF Packages</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends the .GRF to the printer</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>No print port has been selected!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>Select at least one package with a file!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends the .GRF to the printer</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Porta de impressão: %1</source>
        <translation>Print port: %1</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>Select at least one file!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>Sending finished with failures, check and try again!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>Sending finished!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TF_ImpressoraEstacao</name>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
</context>
<context>
    <name>TF_Mensagem</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Número Caixa:</source>
        <translation>Box Number:</translation>
    </message>
    <message>
        <source>Peso Bruto:</source>
        <translation>Gross Weight:</translation>
    </message>
    <message>
        <source>Tara:</source>
        <translation>Tare:</translation>
    </message>
    <message>
        <source>Peso Líquido:</source>
        <translation>Net Weight:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ok &lt;F5&gt;</source>
        <translation>&amp;OK &lt;F5&gt;</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_MensagemPadrao</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_PesagemGancheiraImpressora</name>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lowercase</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>A pesquisa não tem a coluna %1 para devolver.</source>
        <translation>The search has no column %1 to return.</translation>
    </message>
    <message>
        <source>Valor inválido para a coluna %1: &quot;%2&quot;.</source>
        <translation>Invalid value for column %1: &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Print Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirms the print port</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>No print port has been selected!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies Report</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Vorta - Sistemas Corporativos - RB</source>
        <translation>Vorta - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Quarteio</name>
    <message>
        <source>Data Movimento</source>
        <translation>Transaction Date</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Pesagem do Quarteio</source>
        <translation>Quartering Weighing</translation>
    </message>
    <message>
        <source>&amp;Pesagem</source>
        <translation>&amp;Weighing</translation>
    </message>
    <message>
        <source>Realiza pesagem</source>
        <translation>Performs the weighing</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Load GRF</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Qtde. Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Operação não permitida para Versão de Controle de Estoque diferente de 2!</source>
        <translation>Operation not allowed for a Stock Control Version other than 2!</translation>
    </message>
    <message>
        <source>Terminal: %1. É necessário parametrizar a Balança / Leitor para esta estação!</source>
        <translation>Terminal: %1. The Scale / Reader must be set up for this station!</translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Informe uma Data de Movimento!</source>
        <translation>Weighing cannot be started! <byte value="xd"/>Enter a Transaction Date!</translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a linha %1 - %2 !</source>
        <translation>Weighing cannot be started! <byte value="xd"/>There is no active Tendal Production Order for line %1 - %2!</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioImpressora</name>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_VerificaSenha</name>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>User name and password do not match!</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TQuery</name>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Field %1 not found.</translation>
    </message>
    <message>
        <source>A consulta não tem registro corrente.</source>
        <translation>The query has no current record.</translation>
    </message>
</context>
<context>
    <name>U_AvisoDispositivo</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>U_ConfiguracaoImpressora</name>
    <message>
        <source>Não foi possível gravar %1.</source>
        <translation>Could not write %1.</translation>
    </message>
</context>
<context>
    <name>U_EtiquetaEstacao</name>
    <message>
        <source>É necessário configurar o Layout de Etiqueta do Quarteio no Cadastro de Parâmetros de Produção!!!</source>
        <translation>The Quartering Label Layout must be set up in the Production Parameters!!!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>Layout (%1) is inactive! Please check!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta da Gancheira!!!</source>
        <translation>The Hook-Rack Label Layout must be set up!!!</translation>
    </message>
    <message>
        <source> O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation> Layout (%1) is inactive! Please check! </translation>
    </message>
</context>
<context>
    <name>U_EtiquetaZPL</name>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code %1 field of Label Layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) given in the SQL of Label Layout (%2) is not provided for by the Printing Routine</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Warning: problems with parameter %1, value %2, data type %3</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label Layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of Label Layout (%1) is empty. Please check.</translation>
    </message>
</context>
<context>
    <name>U_Funcoes</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
<context>
    <name>U_GeraEtiquetaProducao</name>
    <message>
        <source>Etiquetas : 1 de </source>
        <translation>Labels: 1 of </translation>
    </message>
    <message>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Labels printed: %1 of %2</translation>
    </message>
    <message>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>Problems printing the Pallet Label!</translation>
    </message>
    <message>
        <source>Código da fábrica não numérico: %1</source>
        <translation>Plant code is not numeric: %1</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the given Layout (%1) exists!</translation>
    </message>
    <message>
        <source>Nenhum nome livre para o arquivo de impressão.</source>
        <translation>No free name left for the print file.</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>The given Layout (%1) is inactive! Please check!</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Warning: problems with parameter %1, value %2, data type %3</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Label not printed, weigh again. Layout (%1)! Parameters: </translation>
    </message>
    <message>
        <source>Total parametros: </source>
        <translation>Total parameters: </translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation>Error printing the label. Check the print Layout!</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems accessing the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems reading the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Problems opening printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer!</translation>
    </message>
    <message>
        <source>lote %1</source>
        <translation>lot %1</translation>
    </message>
    <message>
        <source>pallet %1</source>
        <translation>pallet %1</translation>
    </message>
    <message>
        <source>layout %1</source>
        <translation>layout %1</translation>
    </message>
</context>
<context>
    <name>U_MontagemEtiqueta</name>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Field %1 not found.</translation>
    </message>
</context>
<context>
    <name>U_PacoteGRF</name>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>Invalid port! (%1)</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FAILURE: %1. File %2</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FAILURE: Access denied. File %1</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>SUCCESS: File %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>Sent successfully!</translation>
    </message>
</context>
<context>
    <name>U_PastaTemporaria</name>
    <message>
        <source>A pasta %1 deste usuário está aberta a outros usuários (permissões %2); o que há nela pode ter sido trocado. Verifique-a e deixe-a só para este usuário (chmod 700) ou apague-a.</source>
        <translation>This user&apos;s folder %1 is open to other users (permissions %2); what it holds may have been swapped. Check it and leave it to this user alone (chmod 700) or delete it.</translation>
    </message>
    <message>
        <source>Não foi possível criar uma pasta própria deste usuário para %1 (a última tentativa foi %2%3).</source>
        <translation>Could not make a folder of this user&apos;s own for %1 (the last attempt was %2%3).</translation>
    </message>
</context>
<context>
    <name>U_PortaComunicacao</name>
    <message>
        <source>Porta de Comunicação parametrizada </source>
        <translation>The configured communication port </translation>
    </message>
    <message>
        <source> não existe ou está indisponível.</source>
        <translation> does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>Endereço da balança não informado.</source>
        <translation>Scale address not given.</translation>
    </message>
    <message>
        <source>Porta de rede inválida.</source>
        <translation>Invalid network port.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação </source>
        <translation>The communication port could not be opened </translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Warning! Scale not found! Check that the Scale is switched on and connected to the Workstation!!</translation>
    </message>
</context>
<context>
    <name>U_RotinaBalanca</name>
    <message>
        <source>Aguardando Pesagem</source>
        <translation>Waiting for Weighing</translation>
    </message>
    <message>
        <source>erro desconhecido</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
    <message>
        <source>Modo de Estorno, retire a peça da Balança....</source>
        <translation>Reversal Mode, remove the piece from the Scale....</translation>
    </message>
</context>
<context>
    <name>U_SaidaImpressora</name>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening the connection to printer port %1!</translation>
    </message>
    <message>
        <source>a impressora não recebeu todos os dados</source>
        <translation>the printer did not take all the data</translation>
    </message>
</context>
</TS>
