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
        <source>O parâmetro de sessão &quot;%1&quot; não pode ser assumido: o nome ou o valor tem uma quebra de linha, ou o nome tem &quot;=&quot;.</source>
        <translation>Session parameter &quot;%1&quot; cannot be taken: its name or value has a line break, or its name has &quot;=&quot;.</translation>
    </message>
    <message>
        <source>Etiqueta aguardando</source>
        <translation>Label waiting</translation>
    </message>
</context>
<context>
    <name>Pesquisa</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduled Date</translation>
    </message>
    <message>
        <source>Número Câmara</source>
        <translation>Chamber Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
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
    <message>
        <source>O servidor do banco de dados não respondeu em %1 s: a conexão foi dada como perdida.</source>
        <translation>The database server did not answer within %1 s: the connection was given up as lost.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor do banco de dados em %1 s.</source>
        <translation>Could not connect to the database server within %1 s.</translation>
    </message>
</context>
<context>
    <name>TDialogoLeitor</name>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Con&amp;figurar</source>
        <translation>&lt;F8&gt; Con&amp;figure</translation>
    </message>
</context>
<context>
    <name>TF_ConfiguracaoLeitor</name>
    <message>
        <source>Configuração do Leitor</source>
        <translation>Reader settings</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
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
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Registro já existente: os dados informados repetem um registro gravado.</source>
        <translation>Record already exists: the data given repeat a stored record.</translation>
    </message>
    <message>
        <source>O registro não pode ser alterado nem excluído: ele está em uso.</source>
        <translation>The record cannot be changed or deleted: it is in use.</translation>
    </message>
    <message>
        <source>Referência inválida: um valor informado não existe no cadastro relacionado.</source>
        <translation>Invalid reference: a value given does not exist in the related register.</translation>
    </message>
    <message>
        <source>Um campo obrigatório não foi informado.</source>
        <translation>A required field was not filled in.</translation>
    </message>
    <message>
        <source>Valor não permitido: os dados informados não atendem às regras do cadastro.</source>
        <translation>Value not allowed: the data given do not meet the register&apos;s rules.</translation>
    </message>
    <message>
        <source>Acesso negado. Procure o administrador do sistema.</source>
        <translation>Access denied. Contact the system administrator.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.</source>
        <translation>The connection to the database was lost. Close the system and log in again.</translation>
    </message>
    <message>
        <source>O código lido ou digitado não é válido. Leia ou digite o código outra vez.</source>
        <translation>The code read or typed is not valid. Read or type the code again.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a operação. Os detalhes técnicos estão em &quot;Detalhes&quot;.</source>
        <translation>The operation could not be completed. The technical details are under &quot;Details&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_EstacaoDetalhe</name>
    <message>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Production Order:</translation>
    </message>
    <message>
        <source>&amp;Endereçamento &lt;F4&gt;:</source>
        <translation>&amp;Location &lt;F4&gt;:</translation>
    </message>
    <message>
        <source>Produto &lt;F3&gt;:</source>
        <translation>Product &lt;F3&gt;:</translation>
    </message>
    <message>
        <source>Pesquisar produto</source>
        <translation>Search product</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tare &lt;F8&gt;:</translation>
    </message>
    <message>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirm</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Automatic Weighing</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Etiqueta Carcaça &lt;F2&gt;</source>
        <translation>Carcass Label &lt;F2&gt;</translation>
    </message>
    <message>
        <source>&lt;F6&gt;&amp;Manual ID</source>
        <translation>&lt;F6&gt;&amp;Manual ID</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Banda:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>Data Abate:</source>
        <translation>Slaughter Date:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Sequencia Abate:</source>
        <translation>Slaughter Sequence:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Mensagem de Leitura</source>
        <translation>Reading Message</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir Pesagem</source>
        <translation>F1-&amp;Open Weighing</translation>
    </message>
    <message>
        <source>Inicia Leitura de Pesos da Balança</source>
        <translation>Starts reading weights from the scale</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;Estorno</source>
        <translation>Ctrl+F2-&amp;Reversal</translation>
    </message>
    <message>
        <source>Estorna última Pesagem</source>
        <translation>Reverses the last weighing</translation>
    </message>
    <message>
        <source>Ctrl+F3-&amp;Última Etiqueta</source>
        <translation>Ctrl+F3-Las&amp;t Label</translation>
    </message>
    <message>
        <source>Última Etiqueta</source>
        <translation>Last Label</translation>
    </message>
    <message>
        <source>F10-2ª Via Etiq.&amp;Garrão</source>
        <translation>F10-2nd Copy &amp;Hock Label</translation>
    </message>
    <message>
        <source>Segunda Via de Etiqueta Garrão</source>
        <translation>Second Copy of Hock Label</translation>
    </message>
    <message>
        <source>F11-2ª &amp;Via Etiq.Estoque</source>
        <translation>F11-2nd Copy &amp;Stock Label</translation>
    </message>
    <message>
        <source>Segunda Via Etiqueta Estoque</source>
        <translation>Second Copy of Stock Label</translation>
    </message>
    <message>
        <source>&amp;Impressora</source>
        <translation>&amp;Printer</translation>
    </message>
    <message>
        <source>Configuração de Etiqueta</source>
        <translation>Label Setup</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar Pesagem</source>
        <translation>F1-Clos&amp;e Weighing</translation>
    </message>
    <message>
        <source>Pesagem Desativada</source>
        <translation>Weighing Disabled</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Peso Quente:</source>
        <translation>Hot weight:</translation>
    </message>
    <message>
        <source>Traseiro:</source>
        <translation>Hind quarter:</translation>
    </message>
    <message>
        <source>Ponta de Agulha:</source>
        <translation>Needle point:</translation>
    </message>
    <message>
        <source>Dianteiro:</source>
        <translation>Front quarter:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Quebra:</source>
        <translation>Shrink:</translation>
    </message>
    <message>
        <source>Banda %1</source>
        <translation>Side %1</translation>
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
    <name>TF_ListaEstacao</name>
    <message>
        <source>Data Movimento</source>
        <translation>Transaction Date</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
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
        <source>Operação não permitida para Versão de Controle de Estoque diferente de 2!</source>
        <translation>Operation not allowed for a Stock Control Version other than 2!</translation>
    </message>
    <message>
        <source>Terminal: %1. É necessário parametrizar a Balança / Leitor para esta estação!</source>
        <translation>Terminal: %1. The Scale / Reader must be set up for this station!</translation>
    </message>
    <message>
        <source>&amp;Quebra</source>
        <translation>&amp;Shrink</translation>
    </message>
    <message>
        <source>Relatório de quebra de resfriamento</source>
        <translation>Chilling shrink report</translation>
    </message>
    <message>
        <source>Informe a data e a linha para o relatório de quebra!</source>
        <translation>Enter the date and the line for the shrink report!</translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Nenhuma Linha de Produção liberada para o usuário!</source>
        <translation>Weighing cannot be started! <byte value="xd"/>No Production Line is enabled for the user!</translation>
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
    <name>TF_PesagemGancheira</name>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a linha %1 !</source>
        <translation>Weighing cannot be started! <byte value="xd"/>There is no active Tendal Production Order  for line %1 !</translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Desossa ativa  para a linha %1 !</source>
        <translation>Weighing cannot be started! <byte value="xd"/>There is no active Deboning Production Order  for line %1 !</translation>
    </message>
    <message>
        <source>Pesagem Gancheira</source>
        <translation>Hook-Rack Weighing</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>Prod. Order</translation>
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
        <source>Não é possível iniciar pesagem! <byte value="xd"/>Informe uma Data de Movimento!</source>
        <translation>Weighing cannot be started! <byte value="xd"/>Enter a Transaction Date!</translation>
    </message>
    <message>
        <source>&amp;Montar Gancheira</source>
        <translation>&amp;Assemble Hook Rack</translation>
    </message>
    <message>
        <source>Montagem de  Pallet Gancheira</source>
        <translation>Hook Rack  Pallet Assembly</translation>
    </message>
    <message>
        <source>Não é possível Montar Gancheira! <byte value="xd"/>Informe uma Data de Movimento!</source>
        <translation>Cannot assemble the hook rack! <byte value="xd"/>Enter a movement date!</translation>
    </message>
    <message>
        <source>Abre a tela de pesagem</source>
        <translation>Opens the weighing screen</translation>
    </message>
    <message>
        <source>Carregar GRF</source>
        <translation>Load GRF</translation>
    </message>
</context>
<context>
    <name>TF_PesagemGancheiraDetalhe</name>
    <message>
        <source>Detalhes da Pesagem Gancheira</source>
        <translation>Hook-Rack Weighing Details</translation>
    </message>
    <message>
        <source>&lt;F7&gt;&amp;Manual ID</source>
        <translation>&lt;F7&gt;&amp;Manual ID</translation>
    </message>
    <message>
        <source>Tara Gancheira</source>
        <translation>Hook-Rack Tare</translation>
    </message>
    <message>
        <source>Peso Peça</source>
        <translation>Piece Weight</translation>
    </message>
    <message>
        <source>F9-&amp;Etiqueta Pallet</source>
        <translation>F9-P&amp;allet Label</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta Pallet</source>
        <translation>Print the pallet label</translation>
    </message>
    <message>
        <source>Imprimir Ultima Etiqueta</source>
        <translation>Print the last label</translation>
    </message>
    <message>
        <source>F2ª Via Etiq. Garrão</source>
        <translation>F2nd Copy Hock Label</translation>
    </message>
    <message>
        <source>2ª Via Etiq. Estoque</source>
        <translation>2nd Copy Stock Label</translation>
    </message>
    <message>
        <source>Configurar Porta Impressora</source>
        <translation>Set up the printer port</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>&lt;F6&gt; - &amp;Iniciar Nova Pesagem</source>
        <translation>&lt;F6&gt; - Start &amp;New Weighing</translation>
    </message>
    <message>
        <source>Rastreabilidade Peças</source>
        <translation>Piece Traceability</translation>
    </message>
    <message>
        <source>Produzidas</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Peças Totais</source>
        <translation>Total Pieces</translation>
    </message>
    <message>
        <source>Produzidas Grupo</source>
        <translation>Produced in Group</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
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
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Data Impressão</source>
        <translation>Print Date</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-&amp;Reversal</translation>
    </message>
    <message>
        <source>Seq. Abate:</source>
        <translation>Slaughter Seq.:</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>Terminal:</translation>
    </message>
</context>
<context>
    <name>TF_PesagemGancheiraDetalheCorteMenor</name>
    <message>
        <source>Detalhes da Pesagem Gancheira Corte Menor</source>
        <translation>Smaller-Cut Hook-Rack Weighing Details</translation>
    </message>
    <message>
        <source>  &lt;F5&gt; - &amp;Confirma</source>
        <translation>  &lt;F5&gt; - &amp;Confirm</translation>
    </message>
    <message>
        <source>Ordem Produção &lt;F2&gt;:</source>
        <translation>Production order &lt;F2&gt;:</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook rack</translation>
    </message>
</context>
<context>
    <name>TF_PesagemGancheiraDetalheEtiquetaPallet</name>
    <message>
        <source>Forma de Entrada</source>
        <translation>Entry mode</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Pesquisar pallet</source>
        <translation>Search pallet</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label details</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Qtde Etiqueta</source>
        <translation>Label qty</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Etiqueta Pallet</source>
        <translation>Pallet Label</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente!</source>
        <translation>Label number does not exist!</translation>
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
    <name>TF_PesagemGancheiraMontagemPallet</name>
    <message>
        <source>&lt;F2&gt;</source>
        <translation>&lt;F2&gt;</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>&lt;F4&gt;</source>
        <translation>&lt;F4&gt;</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>F4-Consulta</source>
        <translation>F4-Search</translation>
    </message>
    <message>
        <source>&lt;F6&gt;</source>
        <translation>&lt;F6&gt;</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>&lt;F7&gt; Código de Barras</source>
        <translation>&lt;F7&gt; Barcode</translation>
    </message>
    <message>
        <source>&lt;F5&gt; Confirma</source>
        <translation>&lt;F5&gt; Confirm</translation>
    </message>
    <message>
        <source>Montagem Pallet Gancheira</source>
        <translation>Hook Rack Pallet Assembly</translation>
    </message>
    <message>
        <source>&lt;F1&gt; &amp;Sair</source>
        <translation>&lt;F1&gt; E&amp;xit</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configure</translation>
    </message>
    <message>
        <source>CodBar &amp;Manual</source>
        <translation>Barcode &amp;Manual</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o leitor na porta: </source>
        <translation>Could not start the reader on port: </translation>
    </message>
    <message>
        <source>Código de Barras - Manual</source>
        <translation>Barcode - Manual</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Câmara Inexistente</source>
        <translation>Chamber does not exist</translation>
    </message>
    <message>
        <source>Deseja realmente Confirmar o processo?</source>
        <translation>Do you really want to confirm the process?</translation>
    </message>
    <message>
        <source>Processo de Entrada Concluído!</source>
        <translation>Entry process completed!</translation>
    </message>
    <message>
        <source>CodBar Manual - Código de Barras</source>
        <translation>Manual Barcode - Barcode</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Barcode:</translation>
    </message>
</context>
<context>
    <name>TF_PesagemGancheiraSegundaViaGarrao</name>
    <message>
        <source>Peça:</source>
        <translation>Piece:</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Hindquarter</translation>
    </message>
    <message>
        <source>Ponta De Agulha</source>
        <translation>Short Plate</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Forequarter</translation>
    </message>
    <message>
        <source>Banda:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>99/99/9999;_</source>
        <translation>99/99/9999;_</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Impressão 2ª Via Etiqueta Garrão</source>
        <translation>Print 2nd Copy of Hock Label</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>User not allowed to issue second copies of labels! Check the permissions in the employee record!</translation>
    </message>
    <message>
        <source>Etiqueta a Imprimir</source>
        <translation>Label to Print</translation>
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
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
</context>
<context>
    <name>TF_Quarteio</name>
    <message>
        <source>Pesagem do Quarteio</source>
        <translation>Quartering Weighing</translation>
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
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Informe uma Data de Movimento!</source>
        <translation>Weighing cannot be started! <byte value="xd"/>Enter a Transaction Date!</translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a linha %1 - %2 !</source>
        <translation>Weighing cannot be started! <byte value="xd"/>There is no active Tendal Production Order for line %1 - %2!</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioDetalhe</name>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>&lt;F6&gt;&amp;Manual ID</source>
        <translation>&lt;F6&gt;&amp;Manual ID</translation>
    </message>
    <message>
        <source>Detalhes da Pesagem do Quarteio</source>
        <translation>Quartering Weighing Details</translation>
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
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioDetalheEstorno</name>
    <message>
        <source>Forma de Entrada</source>
        <translation>Input Mode</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Estornar</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Last Weighing</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Label</translation>
    </message>
    <message>
        <source>Pesquisar etiqueta</source>
        <translation>Search label</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Estorno Pesagem</source>
        <translation>Weighing Reversal</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>Label Number does not exist or has already been shipped!</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioDetalheEtiqueta</name>
    <message>
        <source>Forma de Entrada</source>
        <translation>Input Mode</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Pesquisar etiqueta</source>
        <translation>Search label</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Pesquisar motivo</source>
        <translation>Search reason</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Enter the Label Number....</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Código de barra inválido !</source>
        <translation>Invalid barcode!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente !</source>
        <translation>Label Number does not exist!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>Label Number does not exist or has already been shipped!</translation>
    </message>
    <message>
        <source>Etiqueta a Imprimir</source>
        <translation>Label to Print</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta informada.</source>
        <translation>No label entered.</translation>
    </message>
    <message>
        <source>Etiqueta desconhecida.</source>
        <translation>Unknown label.</translation>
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
    <name>TF_RelatorioQuebra</name>
    <message>
        <source>Quebra por hora</source>
        <translation>Shrink by hour</translation>
    </message>
    <message>
        <source>Bandas fora da faixa esperada</source>
        <translation>Sides outside the expected range</translation>
    </message>
    <message>
        <source>Bandas incompletas</source>
        <translation>Incomplete sides</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Hindquarter</translation>
    </message>
    <message>
        <source>Ponta de Agulha</source>
        <translation>Needle point</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Forequarter</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Carcaças</source>
        <translation>Carcasses</translation>
    </message>
    <message>
        <source>Carcaças completas</source>
        <translation>Complete carcasses</translation>
    </message>
    <message>
        <source>Bandas</source>
        <translation>Sides</translation>
    </message>
    <message>
        <source>Bandas completas</source>
        <translation>Complete sides</translation>
    </message>
    <message>
        <source>Peso quente</source>
        <translation>Hot weight</translation>
    </message>
    <message>
        <source>Peso peças</source>
        <translation>Pieces weight</translation>
    </message>
    <message>
        <source>Quebra média %</source>
        <translation>Mean shrink %</translation>
    </message>
    <message>
        <source>Desvio %</source>
        <translation>Deviation %</translation>
    </message>
    <message>
        <source>Seq. Abate</source>
        <translation>Slaughter Seq.</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Peça</source>
        <translation>Piece</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>% do peso quente</source>
        <translation>% of hot weight</translation>
    </message>
    <message>
        <source>Faixa esperada %</source>
        <translation>Expected range %</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Peças pesadas</source>
        <translation>Pieces weighed</translation>
    </message>
    <message>
        <source>Peças faltando</source>
        <translation>Pieces missing</translation>
    </message>
    <message>
        <source>Quebra de Resfriamento</source>
        <translation>Chilling Shrink</translation>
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
        <source>Linha:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Resumo do dia</source>
        <translation>Day summary</translation>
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
    <name>TFolhaRelatorio</name>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Printing could not be started.</translation>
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
    <name>TVisualizacaoEtiqueta</name>
    <message>
        <source>A imagem não mostra: %1</source>
        <translation>The picture does not show: %1</translation>
    </message>
    <message>
        <source>Sem etiqueta.</source>
        <translation>No label.</translation>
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
    <name>U_ConfirmaEstacao</name>
    <message>
        <source>Valor Tara (%1) não pode ser menor que zero!</source>
        <translation>Tare value (%1) cannot be less than zero!</translation>
    </message>
    <message>
        <source>Atenção! Informe o Endereçamento</source>
        <translation>Warning! Enter the Location</translation>
    </message>
    <message>
        <source>É Necessário Configurar o Código de Fábrica no Cadastro de Linha de Produção!</source>
        <translation>The Plant Code must be set up in the Production Line record!</translation>
    </message>
    <message>
        <source>É necessário informar o Produto!</source>
        <translation>The Product must be entered!</translation>
    </message>
    <message>
        <source>É necessário informar o Código de Barras!</source>
        <translation>The Barcode must be entered!</translation>
    </message>
    <message>
        <source>Peso Zerado(0)!<byte value="xd"/>Peso Inválido!!</source>
        <translation>Zero Weight(0)!<byte value="xd"/>Invalid Weight!!</translation>
    </message>
    <message>
        <source>Não existe Ordem de Produção de Tendal ativa!</source>
        <translation>There is no active Tendal Production Order!</translation>
    </message>
    <message>
        <source>Não é possível Realizar a Pesagem, pois a Ordem de Produção %1, não esta Ativa!</source>
        <translation>Weighing cannot be done, as Production Order %1 is not Active!</translation>
    </message>
    <message>
        <source>Informe o Tipo de Movimento de Entrada do Quarteio no Cadastro de Parâmetros de Produção!!</source>
        <translation>Enter the Quartering Inbound Movement Type in the Production Parameters!!</translation>
    </message>
    <message>
        <source>Informe o Tipo de Movimento de Saída do Quarteio no Cadastro de Parâmetros de Produção!!</source>
        <translation>Enter the Quartering Outbound Movement Type in the Production Parameters!!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta do Quarteio no Cadastro de Parâmetros de Produção!!</source>
        <translation>The Quartering Label Layout must be set up in the Production Parameters!!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>Layout (%1) is inactive! Please check!</translation>
    </message>
    <message>
        <source>É necessário informar o Endereço do Almoxarifado!!</source>
        <translation>The Warehouse Location must be entered!!</translation>
    </message>
    <message>
        <source>Endereço do Almoxarifado Inválido!!</source>
        <translation>Invalid Warehouse Location!!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A quantidade a produzir do produto &quot;%1&quot;<byte value="xd"/> na OP %2 foi esgotada!</source>
        <translation><byte value="xd"/>Operation not allowed! The quantity to produce of product &quot;%1&quot;<byte value="xd"/> in Production Order %2 is used up!</translation>
    </message>
    <message>
        <source>Produto sem permissão nos Parâmetros de Quarteio para produzir na operação!</source>
        <translation>Product not allowed by the Quartering Parameters to be produced in this operation!</translation>
    </message>
    <message>
        <source>Produto não Encontrado!!</source>
        <translation>Product not Found!!</translation>
    </message>
    <message>
        <source>Produto não Encontrado!</source>
        <translation>Product not Found!</translation>
    </message>
    <message>
        <source>É necessário informar o Código de Barras da Carcaça!</source>
        <translation>The Carcass Barcode must be entered!</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Hindquarter</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Forequarter</translation>
    </message>
    <message>
        <source>Produto não pertence a família do %1!. Verifique no Parâmetros de Rendimento!!</source>
        <translation>Product does not belong to the %1 family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source>O Sexo do produto informado não confere com o sexo da carcaça!</source>
        <translation>The Sex of the given product does not match the sex of the carcass!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta de P.A. já baixada, foi produzido o quarto traseiro dessa carcaça.</source>
        <translation>Operation not allowed! P.A. label already written off, the hindquarter of this carcass has been produced.</translation>
    </message>
    <message>
        <source>Operação não permitida! Não é possivel produzir quarto traseiro dessa carcaça pois a etiqueta de P.A já foi baixada</source>
        <translation>Operation not allowed! The hindquarter of this carcass cannot be produced because the P.A label has already been written off</translation>
    </message>
    <message>
        <source>Operação não permitida! Endereço não localizado ou não disponível!</source>
        <translation>Operation not allowed! Location not found or not available!</translation>
    </message>
    <message>
        <source>Não é permitido endereçar Caixas/Peças em Endereços configurados para Armazenar Pallets! Por favor, verifique!</source>
        <translation>Boxes/Pieces may not be placed in Locations set up to Store Pallets! Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço &quot;%1&quot; é do tipo Único e já existe um Peças endereçado!</source>
        <translation>Operation not allowed! Location &quot;%1&quot; is of the Single type and a Piece is already placed there!</translation>
    </message>
    <message>
        <source>Operação não permitida! Endereço já alocado!</source>
        <translation>Operation not allowed! Location already taken!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço &quot;%1&quot; é do tipo Coletivo com Capacidade para %2 Peças, e já existem %3 Peças endereçadas!</source>
        <translation>Operation not allowed! Location &quot;%1&quot; is of the Collective type with Capacity for %2 Pieces, and %3 Pieces are already placed there!</translation>
    </message>
    <message>
        <source>Já existem %1 Peças do Produto %2 - %3 endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>There are already %1 Pieces of Product %2 - %3 at this location, and mixing Products is not allowed! Please check!</translation>
    </message>
    <message>
        <source>Peso Inválido!!<byte value="xd"/>O peso deve estar entre %1 Kg e %2 Kg.</source>
        <translation>Invalid Weight!!<byte value="xd"/>The weight must be between %1 Kg and %2 Kg.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço &quot;%1&quot; é do tipo Único e já existe um Pallet endereçado!</source>
        <translation>Operation not allowed! Address &quot;%1&quot; is of the Single type and already holds a pallet!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço &quot;%1&quot; é do tipo Coletivo com Capacidade para %2 Pallets, e já existem %3 Pallets endereçadas!</source>
        <translation>Operation not allowed! Address &quot;%1&quot; is of the Collective type with room for %2 pallets, and %3 pallets are already there!</translation>
    </message>
    <message>
        <source>Já existem %1 Pallets do Produto %2 - %3 endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>There are already %1 pallets of product %2 - %3 at this address, and mixing products is not allowed! Please check!</translation>
    </message>
    <message>
        <source>É Necessário Iniciar uma Nova Gancheira!</source>
        <translation>A new hook rack must be started!</translation>
    </message>
</context>
<context>
    <name>U_Estacao</name>
    <message>
        <source>É necessário informar o Almoxarifado de Produção no Cadastro de Linha de Produção! </source>
        <translation>The Production Warehouse must be entered in the Production Line record! </translation>
    </message>
    <message>
        <source>É necessário informar o Endereço do Almoxarifado no Cadastro de Linha de Produção! </source>
        <translation>The Warehouse Location must be entered in the Production Line record! </translation>
    </message>
    <message>
        <source>Endereço do Almoxarifado Inválido</source>
        <translation>Invalid Warehouse Location</translation>
    </message>
    <message>
        <source>Limite de Peso Mínimo muito baixo (</source>
        <translation>Minimum Weight Limit too low (</translation>
    </message>
    <message>
        <source> %) informado nos Parâmetros de Produção(Pesagem Quarteio)!</source>
        <translation> %) given in the Production Parameters(Quartering Weighing)!</translation>
    </message>
    <message>
        <source>A abertura de Novas Pesagens pode demorar mais tempo com valores baixos.</source>
        <translation>Opening New Weighings may take longer with low values.</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo de Movimento de Entrada do Quarteio no Cadastro de Parâmetros de Produção! </source>
        <translation>The Quartering Inbound Movement Type must be entered in the Production Parameters! </translation>
    </message>
    <message>
        <source>É necessário informar o Tipos de Movimento de Saída do Quarteio no Cadastro de Parâmetros de Produção! </source>
        <translation>The Quartering Outbound Movement Type must be entered in the Production Parameters! </translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta do Quarteio no Cadastro de Parâmetros de Produção! </source>
        <translation>The Quartering Label Layout must be set up in the Production Parameters! </translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;</source>
        <translation>The Location cannot be used because it is blocked for the Reason: &quot;</translation>
    </message>
    <message>
        <source>Produto não encontrado nesta ordem de produção!</source>
        <translation>Product not found in this production order!</translation>
    </message>
    <message>
        <source>Produto sem Peso Bruto Informado no cadastro!<byte value="xd"/>Acesse o cadastro de Produtos e informe o Peso Bruto</source>
        <translation>Product has no Gross Weight in its record!<byte value="xd"/>Open the Products record and enter the Gross Weight</translation>
    </message>
    <message>
        <source>Aguardando Pesagem Produto...</source>
        <translation>Waiting for Product Weighing...</translation>
    </message>
    <message>
        <source>ATENÇÃO! Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva</source>
        <translation>WARNING! The tare value of the product cannot be less than zero! Check the packagings in the product record, individual and collective packaging</translation>
    </message>
    <message>
        <source>Produto não Encontrado!</source>
        <translation>Product not Found!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta da Gancheira no Cadastro de Parâmetros de Produção! </source>
        <translation>The Hook-Rack Label Layout must be set up in the Production Parameters! </translation>
    </message>
    <message>
        <source>É Necessário Informar a Etiqueta!</source>
        <translation>The Label must be entered!</translation>
    </message>
    <message>
        <source>A peça saiu da balança antes da confirmação. Leia a etiqueta novamente.</source>
        <translation>The piece left the scale before the confirmation. Read the label again.</translation>
    </message>
</context>
<context>
    <name>U_EstadoImpressora</name>
    <message>
        <source>está pronta</source>
        <translation>is ready</translation>
    </message>
    <message>
        <source>está com a cabeça de impressão aberta</source>
        <translation>has its print head open</translation>
    </message>
    <message>
        <source>está sem papel</source>
        <translation>is out of paper</translation>
    </message>
    <message>
        <source>está sem fita</source>
        <translation>is out of ribbon</translation>
    </message>
    <message>
        <source>está pausada</source>
        <translation>is paused</translation>
    </message>
    <message>
        <source>não responde</source>
        <translation>does not answer</translation>
    </message>
    <message>
        <source>não está aceitando trabalhos</source>
        <translation>is not accepting jobs</translation>
    </message>
    <message>
        <source>está parada</source>
        <translation>is stopped</translation>
    </message>
    <message>
        <source>cancelou o trabalho de impressão</source>
        <translation>cancelled the print job</translation>
    </message>
</context>
<context>
    <name>U_EstornoEstacao</name>
    <message>
        <source>Não é possível estornar! Etiqueta não foi produzida na OP %1, pertence a OP %2 do dia %3</source>
        <translation>Cannot reverse! The label was not produced in Production Order %1, it belongs to Production Order %2 of %3</translation>
    </message>
    <message>
        <source>Não foi possível estornar! Etiqueta não foi produzida na OP %1, <byte value="xd"/>pertence a OP %2 do dia %3</source>
        <translation>Could not reverse! The label was not produced in Production Order %1, <byte value="xd"/>it belongs to Production Order %2 of %3</translation>
    </message>
    <message>
        <source>ATENÇÃO: Usuário sem Permissão para Estornar Etiquetas! Verificar Permissões no cadastro de Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>WARNING: User not allowed to Reverse Labels! Check the Permissions in Production Module Parameters -&gt; Permissions Tab -&gt; Production Reversal Tab.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.<byte value="xd"/>A mesma ultrapassou o limite de </source>
        <translation>WARNING: The last label produced could not be reversed.<byte value="xd"/>It went past the limit of </translation>
    </message>
    <message>
        <source> segundos parametrizados. Data Produção Etiqueta: </source>
        <translation> seconds set. Label Production Date: </translation>
    </message>
    <message>
        <source>ATENÇÃO: Usuário sem Permissão para Estornar Última Etiqueta! Verificar Permissões no cadastro de Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>WARNING: User not allowed to Reverse the Last Label! Check the Permissions in Production Module Parameters -&gt; Permissions Tab -&gt; Production Reversal Tab.</translation>
    </message>
    <message>
        <source>Última Pesagem</source>
        <translation>Last Weighing</translation>
    </message>
    <message>
        <source>Etiqueta Informada</source>
        <translation>Entered Label</translation>
    </message>
    <message>
        <source>Confirma o estorno da </source>
        <translation>Confirm the reversal of the </translation>
    </message>
    <message>
        <source>Pesagem não encontrada ou já estornada!</source>
        <translation>Weighing not found or already reversed!</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>Label reversed successfully!</translation>
    </message>
    <message>
        <source>Etiqueta gerada pela Expedição. Efetue o estorno pela Expedição!!</source>
        <translation>Label created by Shipping. Reverse it from Shipping!!</translation>
    </message>
    <message>
        <source>Etiqueta gerada pela Recepção Produto. Efetue o estorno pela Recepção!!</source>
        <translation>Label created by Product Receiving. Reverse it from Receiving!!</translation>
    </message>
    <message>
        <source>Etiqueta gerada na Gancheira. Efetue o estorno na Tela de Pesagem Gancheira!</source>
        <translation>Label created at the Hook Rack. Reverse it on the Hook-Rack Weighing screen!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema!</source>
        <translation>This label is cancelled in the system!</translation>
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
    <name>U_GancheiraEstacao</name>
    <message>
        <source>Possui Peso na Balança, Deseja Continuar com o Último Pallet Pesado?</source>
        <translation>There is weight on the scale, continue with the last pallet weighed?</translation>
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
    <message>
        <source>A pesagem está gravada, mas a etiqueta %1 não foi impressa!<byte value="xd"/>Imprima a 2ª via da etiqueta.</source>
        <translation>The weighing is stored, but label %1 was not printed!<byte value="xd"/>Print the 2nd copy of the label.</translation>
    </message>
    <message>
        <source>A impressora %1 %2.</source>
        <translation>Printer %1 %2.</translation>
    </message>
    <message>
        <source>As etiquetas podem não ter sido impressas: corrija a impressora e escolha &quot;Tentar novamente&quot;, ou &quot;Desistir&quot; para dá-las como não impressas.</source>
        <translation>The labels may not have printed: fix the printer and choose &quot;Retry&quot;, or &quot;Give up&quot; to count them as not printed.</translation>
    </message>
    <message>
        <source>As etiquetas enviadas podem não ter sido impressas.</source>
        <translation>The labels sent may not have printed.</translation>
    </message>
    <message>
        <source>A etiqueta aguarda: corrija a impressora e escolha &quot;Tentar novamente&quot;, ou &quot;Desistir&quot; para não imprimi-la.</source>
        <translation>The label is waiting: fix the printer and choose &quot;Retry&quot;, or &quot;Give up&quot; not to print it.</translation>
    </message>
    <message>
        <source>As etiquetas deste trabalho não foram impressas.</source>
        <translation>The labels of this job were not printed.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados caiu. A etiqueta %1, já gravada, aguarda o servidor para ser impressa (até %2 s).</source>
        <translation>The connection to the database was lost. Label %1, already stored, waits for the server to be printed (up to %2 s).</translation>
    </message>
</context>
<context>
    <name>U_GravaPesagem</name>
    <message>
        <source> - Traseiro</source>
        <translation> - Hindquarter</translation>
    </message>
    <message>
        <source> - PA</source>
        <translation> - PA</translation>
    </message>
    <message>
        <source> - Dianteiro</source>
        <translation> - Forequarter</translation>
    </message>
    <message>
        <source> - Traseiro Capote</source>
        <translation> - Capote Hindquarter</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>Esta Etiqueta já foi lida!</source>
        <translation>This Label has already been read!</translation>
    </message>
    <message>
        <source>A conexão com o banco caiu ao gravar a pesagem, que não foi gravada. Pese a peça novamente.</source>
        <translation>The database connection dropped while storing the weighing, which was not stored. Weigh the piece again.</translation>
    </message>
    <message>
        <source>A conexão com o banco caiu ao gravar a pesagem e não foi possível saber se ela foi gravada. Leia a etiqueta novamente: se a pesagem estiver gravada, a estação avisará.</source>
        <translation>The database connection dropped while storing the weighing and there is no knowing whether it was stored. Read the label again: if the weighing is stored, the station will say so.</translation>
    </message>
    <message>
        <source>Etiqueta : %1. Banda: %2%3. Peso Liquido: %4, Gravada com Sucesso</source>
        <translation>Label: %1. Side: %2%3. Net Weight: %4, Stored Successfully</translation>
    </message>
    <message>
        <source>pallet %1</source>
        <translation>pallet %1</translation>
    </message>
</context>
<context>
    <name>U_GuardaCarcaca</name>
    <message>
        <source>Atenção! Com esta peça (%1 kg) as peças da banda somam %2 kg, acima do peso quente da banda (%3 kg) mais a tolerância de %4%. Etiqueta trocada ou peça já pesada!</source>
        <translation>Attention! With this piece (%1 kg) the side&apos;s pieces add up to %2 kg, above the side&apos;s hot weight (%3 kg) plus the %4% tolerance. Swapped label or piece already weighed!</translation>
    </message>
    <message>
        <source>Atenção! A peça pesa %1 kg, %2% do peso quente da banda (%3 kg), fora da faixa esperada de %4% a %5%. Verifique se a etiqueta é desta carcaça!</source>
        <translation>Attention! The piece weighs %1 kg, %2% of the side&apos;s hot weight (%3 kg), outside the expected range of %4% to %5%. Check that the label belongs to this carcass!</translation>
    </message>
</context>
<context>
    <name>U_GuardaEstacao</name>
    <message>
        <source>Liberar a peça com o login de aprovação?</source>
        <translation>Let the piece through with the approval login?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para liberar peça fora da faixa do peso quente! Verifique as permissões de estorno do usuário!</source>
        <translation>User not allowed to let a piece outside the hot-weight range through! Check the user&apos;s reversal permissions!</translation>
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
    <name>U_MontagemPallet</name>
    <message>
        <source>Etiqueta fora do Padrão de Pallet!<byte value="xd"/>A 1° posição deve ser &quot;P&quot; e foi lido &quot;</source>
        <translation>Label outside the pallet pattern!<byte value="xd"/>The 1st position must be &quot;P&quot;; read: &quot;</translation>
    </message>
    <message>
        <source>Etiqueta fora do Padrão de Pallet!<byte value="xd"/>O N° do Pallet lido &quot;</source>
        <translation>Label outside the pallet pattern!<byte value="xd"/>The pallet number read &quot;</translation>
    </message>
    <message>
        <source>&quot; deve ser numérico!</source>
        <translation>&quot; must be numeric!</translation>
    </message>
    <message>
        <source>Pallet &quot;</source>
        <translation>Pallet &quot;</translation>
    </message>
    <message>
        <source>&quot; não encontrado!</source>
        <translation>&quot; not found!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta </source>
        <translation>Operation not allowed! Label </translation>
    </message>
    <message>
        <source> já está montada!</source>
        <translation> is already assembled!</translation>
    </message>
    <message>
        <source>A etiqueta lida não é uma Etiqueta Garrão!</source>
        <translation>The label read is not a shank label!</translation>
    </message>
    <message>
        <source>É necessário primeiro indicar qual Etiqueta Pallet está sendo montada!</source>
        <translation>First give the pallet label being assembled!</translation>
    </message>
    <message>
        <source>Etiqueta não localizada!</source>
        <translation>Label not found!</translation>
    </message>
    <message>
        <source>Esta Etiqueta pertence ao Pallet &quot;</source>
        <translation>This label belongs to pallet &quot;</translation>
    </message>
    <message>
        <source>&quot; que já esta montado!</source>
        <translation>&quot;, which is already assembled!</translation>
    </message>
    <message>
        <source>Esta Etiqueta já pertence ao Pallet </source>
        <translation>This label already belongs to pallet </translation>
    </message>
    <message>
        <source>Esta etiqueta está expedida no sistema !</source>
        <translation>This label is shipped in the system!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema !</source>
        <translation>This label is cancelled in the system!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida neste Pallet!</source>
        <translation>Label already read on this pallet!</translation>
    </message>
    <message>
        <source>Pallet não informado!</source>
        <translation>Pallet not given!</translation>
    </message>
    <message>
        <source>Necessário informar a Câmara!</source>
        <translation>The chamber must be given!</translation>
    </message>
    <message>
        <source>Necessário informar o Endereço!</source>
        <translation>The address must be given!</translation>
    </message>
    <message>
        <source>Endereço não encontrado ou não disponível!</source>
        <translation>Address not found or not available!</translation>
    </message>
    <message>
        <source>O Endereço informado pertence a outra empresa!</source>
        <translation>The address given belongs to another company!</translation>
    </message>
    <message>
        <source>Endereço informado já alocado!</source>
        <translation>The address given is already allocated!</translation>
    </message>
    <message>
        <source>Problemas na inserção da Etiqueta.</source>
        <translation>Problems inserting the label.</translation>
    </message>
    <message>
        <source>Processo Cancelado!</source>
        <translation>Process cancelled!</translation>
    </message>
    <message>
        <source>Operação cancelada!</source>
        <translation>Operation cancelled!</translation>
    </message>
</context>
<context>
    <name>U_OrdemEstacao</name>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Ordem de Produção %1 não está ativa no controle de produção. Por favor verifique.</source>
        <translation>ATTENTION! Production order %1 is not active in production control. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Ordem de Produção não localizada para a linha de produção %1. Por favor verifique.</source>
        <translation>ATTENTION! Production order not found for production line %1. Please check.</translation>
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
    <name>U_Painel</name>
    <message>
        <source>Linhas ao vivo</source>
        <translation>Live lines</translation>
    </message>
    <message>
        <source>Ao vivo</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Sem ligação: números de %1</source>
        <translation>No connection: figures from %1</translation>
    </message>
    <message>
        <source>Sem ligação com o serviço</source>
        <translation>No connection to the service</translation>
    </message>
    <message>
        <source>Nenhuma linha ativa nesta empresa.</source>
        <translation>No active line in this company.</translation>
    </message>
    <message>
        <source>Ordem de produção</source>
        <translation>Production order</translation>
    </message>
    <message>
        <source>Nenhuma ordem ativa na linha</source>
        <translation>No active order on the line</translation>
    </message>
    <message>
        <source>peças</source>
        <translation>pieces</translation>
    </message>
    <message>
        <source>Peças hoje</source>
        <translation>Pieces today</translation>
    </message>
    <message>
        <source>Peças por hora</source>
        <translation>Pieces per hour</translation>
    </message>
    <message>
        <source>Últimas peças</source>
        <translation>Last pieces</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Gancheiras abertas</source>
        <translation>Open hook racks</translation>
    </message>
    <message>
        <source>Nenhuma gancheira aberta</source>
        <translation>No open hook rack</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Estornos hoje</source>
        <translation>Reversals today</translation>
    </message>
    <message>
        <source>2ª vias hoje</source>
        <translation>Second copies today</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Estações conectadas</source>
        <translation>Connected workstations</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>desde</source>
        <translation>since</translation>
    </message>
    <message>
        <source>Controle da carcaça</source>
        <translation>Carcass guard</translation>
    </message>
    <message>
        <source>Nenhuma banda de carcaça hoje</source>
        <translation>No carcass sides today</translation>
    </message>
    <message>
        <source>Quebra média</source>
        <translation>Mean shrink</translation>
    </message>
    <message>
        <source>Nenhuma banda completa com peso quente</source>
        <translation>No complete side with a hot weight</translation>
    </message>
    <message>
        <source>bandas completas</source>
        <translation>complete sides</translation>
    </message>
    <message>
        <source>incompletas</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>fora da faixa</source>
        <translation>outside the range</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>banda</source>
        <translation>side</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Hindquarter</translation>
    </message>
    <message>
        <source>Ponta de Agulha</source>
        <translation>Needle point</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Forequarter</translation>
    </message>
    <message>
        <source>Atualizado às %1</source>
        <translation>Updated at %1</translation>
    </message>
    <message>
        <source>Páginas demais abertas deste endereço (no máximo %1).</source>
        <translation>Too many pages open from this address (at most %1).</translation>
    </message>
</context>
<context>
    <name>U_PainelMain</name>
    <message>
        <source>pesagem-painel: não foi possível ler %1</source>
        <translation>pesagem-painel: cannot read %1</translation>
    </message>
    <message>
        <source>endereço inválido: %1</source>
        <translation>invalid address: %1</translation>
    </message>
    <message>
        <source>%1 inválido: %2</source>
        <translation>invalid %1: %2</translation>
    </message>
    <message>
        <source>dia inválido: %1</source>
        <translation>invalid day: %1</translation>
    </message>
    <message>
        <source>pesagem-painel: não foi possível ouvir em %1:%2</source>
        <translation>pesagem-painel: cannot listen on %1:%2</translation>
    </message>
</context>
<context>
    <name>U_PainelServico</name>
    <message>
        <source>A conexão &quot;%1&quot; não é válida: %2</source>
        <translation>The connection &quot;%1&quot; is not valid: %2</translation>
    </message>
    <message>
        <source>A conexão não pode levar a senha: ela vai no arquivo de senhas do libpq (pgpass) ou no serviço.</source>
        <translation>The connection cannot carry the password: it goes in libpq&apos;s password file (pgpass) or in the service.</translation>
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
    <name>U_PecasEstacao</name>
    <message>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>Traceability enabled for this order!<byte value="xd"/><byte value="xd"/>The quantity of pieces given (%1) exceeded the possible remaining quantity(%2) for the raw material that entered production!</translation>
    </message>
</context>
<context>
    <name>U_PerguntaImpressora</name>
    <message>
        <source>&amp;Tentar novamente</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Desistir</source>
        <translation>&amp;Give up</translation>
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
    <name>U_PreviaEtiqueta</name>
    <message>
        <source>A etiqueta não pôde ser desenhada: %1</source>
        <translation>The label could not be drawn: %1</translation>
    </message>
</context>
<context>
    <name>U_QuarteioDetalhe</name>
    <message>
        <source>Quarteio</source>
        <translation>Quartering</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook rack</translation>
    </message>
    <message>
        <source>Recepção Produtos</source>
        <translation>Product Receiving</translation>
    </message>
    <message>
        <source>Cortes Menores</source>
        <translation>Smaller Cuts</translation>
    </message>
    <message>
        <source>Produção Tendal</source>
        <translation>Hanging Room Production</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reprocessing</translation>
    </message>
</context>
<context>
    <name>U_ReimpressaoEstacao</name>
    <message>
        <source>Motivo Impressão 2ª Via não informado!</source>
        <translation>2nd Copy Print Reason not given!</translation>
    </message>
    <message>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>2nd Copy Print Reason not Found!</translation>
    </message>
    <message>
        <source>Operação não Permitida! <byte value="xd"/>Essa etiqueta não foi gerada neste quarteio!</source>
        <translation>Operation not Allowed! <byte value="xd"/>This label was not created in this quartering!</translation>
    </message>
    <message>
        <source>Erro ao imprimir Segunda Via da Etiqueta!</source>
        <translation>Error printing the Second Copy of the Label!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Usuário sem Permissão para Estornar Última Etiqueta! Verificar Permissões no cadastro de Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>WARNING: User not allowed to Reverse the Last Label! Check the Permissions in Production Module Parameters -&gt; Permissions Tab -&gt; Production Reversal Tab.</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente !</source>
        <translation>Label does not exist!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir a Última Etiqueta : </source>
        <translation>Error Printing the Last Label: </translation>
    </message>
    <message>
        <source>. Tente Novamente!</source>
        <translation>. Try Again!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir a Etiqueta de Pallet, Verifique o layout! </source>
        <translation>Error printing the pallet label, check the layout! </translation>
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
<context>
    <name>U_SegundaViaGarrao</name>
    <message>
        <source>ATENÇÃO! Não foi encontrado dados para a Data Abate e Sequencia informada. Por favor verifique.</source>
        <translation>WARNING! No data found for the given Slaughter Date and Sequence. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data do Abate. Por favor verifique.</source>
        <translation>WARNING! The Slaughter Date must be entered. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Sequencia do Abate. Por favor verifique.</source>
        <translation>WARNING! The Slaughter Sequence must be entered. Please check.</translation>
    </message>
    <message>
        <source>É necessário informar uma das peças para realizar a impressão!</source>
        <translation>One of the pieces must be chosen to print!</translation>
    </message>
    <message>
        <source>É necessário informar uma das bandas para realizar a impressão!</source>
        <translation>One of the sides must be chosen to print!</translation>
    </message>
    <message>
        <source>É necessário informar o layout e quantidade de etiquetas a ser impressa no programa </source>
        <translation>The layout and number of labels to print must be set in the program </translation>
    </message>
    <message>
        <source>Parâmetros Compra de Gado</source>
        <translation>Cattle Purchase Parameters</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Field %1 not found.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1.</source>
        <translation>Could not write %1.</translation>
    </message>
    <message>
        <source>O Layout (%1) é de campos: a etiqueta não é desenhada antes de impressa.</source>
        <translation>Layout (%1) is a field layout: the label is not drawn before it is printed.</translation>
    </message>
</context>
<context>
    <name>U_ValidaEtiqueta</name>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>Invalid Barcode!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! <byte value="xd"/>A carcaça lida pertence a linha  &quot;%1&quot;,  que não é permitida para esse produto.</source>
        <translation><byte value="xd"/>Operation not allowed! <byte value="xd"/>The carcass read belongs to line  &quot;%1&quot;,  which is not allowed for this product.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! <byte value="xd"/>A carcaça lida é da espécie &quot;%1&quot; que não é permitida para esse produto.</source>
        <translation><byte value="xd"/>Operation not allowed! <byte value="xd"/>The carcass read is of category &quot;%1&quot;, which is not allowed for this product.</translation>
    </message>
    <message>
        <source>Esta Etiqueta já foi lida!</source>
        <translation>This Label has already been read!</translation>
    </message>
    <message>
        <source>Essa carcaça foi abatida a (%1) dias! Não é permitido quartear carcaças com mais de (%2 ) dias de abate!</source>
        <translation>This carcass was slaughtered (%1) days ago! Quartering carcasses more than (%2 ) days after slaughter is not allowed!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>No carcass weighing was found for the label read!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta lida Desclassificada com o Motivo %1, Motivo Desclassificação não permitido para este Produto, verifique os Parâmetros do Quarteio.</source>
        <translation>Operation not Allowed! The label read was Downgraded for Reason %1, a Downgrade Reason not allowed for this Product, check the Quartering Parameters.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta lida Desclassificada com o Motivo: %1. Verifique o Cadastro de Motivo Desclassificação</source>
        <translation>Operation not Allowed! The label read was Downgraded for Reason: %1. Check the Downgrade Reasons record</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! O tipo de carcaça informado está errado! São aceitos somente os valores: 1, 2 ou 3 (Traseiro, PA ou Dianteiro)!</source>
        <translation><byte value="xd"/>Operation not allowed! The carcass type given is wrong! Only these values are accepted: 1, 2 or 3 (Hindquarter, PA or Forequarter)!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! O tipo de carcaça informado está errado! É aceito somente o valor: 2 (Ponta de Agulha)!</source>
        <translation><byte value="xd"/>Operation not allowed! The carcass type given is wrong! Only this value is accepted: 2 (Short Plate)!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A Etiqueta Lida &quot;%1&quot; não é uma etiqueta de Rastreabilidade válida!</source>
        <translation><byte value="xd"/>Operation not allowed! The Label Read &quot;%1&quot; is not a valid Traceability label!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! O código da Banda da carcaça informada está errado! São aceitos somente os valores: 1 ou 2 ou A ou B</source>
        <translation><byte value="xd"/>Operation not allowed! The Side code of the carcass given is wrong! Only these values are accepted: 1 or 2 or A or B</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! O produto %1 não está cadastrado na <byte value="xd"/>OP %2!</source>
        <translation><byte value="xd"/>Operation not allowed! Product %1 is not registered in <byte value="xd"/>Production Order %2!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Atenção! Esta carcaça não pode ser quarteada pois não existe Pesagem de Conferência para a mesma!</source>
        <translation><byte value="xd"/>Warning! This carcass cannot be quartered as there is no Check Weighing for it!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Atenção! Carcaça não pode ser quarteada pois esta com Peso Frio(%1) maior que o Peso Quente(%2)!</source>
        <translation><byte value="xd"/>Warning! Carcass cannot be quartered as its Cold Weight(%1) is greater than its Hot Weight(%2)!</translation>
    </message>
    <message>
        <source><byte value="xd"/>As carcaças de sequência (%1), não estão liberadas na pesagem de conferência! Não permitido o quarteio das carcaças dessa câmara!Verifique!</source>
        <translation><byte value="xd"/>The carcasses of sequence (%1) are not released in the check weighing! Quartering the carcasses of this chamber is not allowed!Check!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A matéria-prima %1 não está cadastra na <byte value="xd"/>OP %2!</source>
        <translation><byte value="xd"/>Operation not allowed! Raw material %1 is not registered in <byte value="xd"/>Production Order %2!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A etiqueta lida pertence a <byte value="xd"/>data de abate %1 não cadastrada na OP %2<byte value="xd"/> para o produto %3</source>
        <translation><byte value="xd"/>Operation not allowed! The label read belongs to <byte value="xd"/>slaughter date %1, not registered in Production Order %2<byte value="xd"/> for product %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>Atenção!O Produto %1 não esta parametrizado como matéria-prima da família  %2 - %3 da carcaça lida</source>
        <translation><byte value="xd"/>Warning!Product %1 is not set up as raw material of family  %2 - %3 of the carcass read</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A espécie da matéria prima não esta cadastrada como espécie de gado permitida nos Parâmetros do Quarteio do Produto.</source>
        <translation><byte value="xd"/>Operation not allowed! The category of the raw material is not registered as an allowed cattle category in the Quartering Parameters of the Product.</translation>
    </message>
    <message>
        <source><byte value="xd"/>O sexo do produto não é o mesmo da espécie de gado da matéria-prima!</source>
        <translation><byte value="xd"/>The sex of the product does not match the cattle category of the raw material!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Etiqueta Lida &quot;%1&quot; não é uma etiqueta de Rastreabilidade válida!</source>
        <translation>Operation not allowed! The Label Read &quot;%1&quot; is not a valid Traceability label!</translation>
    </message>
    <message>
        <source>Operação não permitida! A matéria-prima %1<byte value="xd"/> não está cadastra na OP %2!</source>
        <translation>Operation not allowed! Raw material %1<byte value="xd"/> is not registered in Production Order %2!</translation>
    </message>
    <message>
        <source>Operação não permitida! A etiqueta lida pertence a data de abate %1<byte value="xd"/>não cadastrada na OP %2 para o produto %3</source>
        <translation>Operation not allowed! The label read belongs to slaughter date %1<byte value="xd"/>not registered in Production Order %2 for product %3</translation>
    </message>
</context>
<context>
    <name>U_VisualizacaoJob</name>
    <message>
        <source>O comando do layout não retornou linhas.</source>
        <translation>The layout&apos;s command returned no rows.</translation>
    </message>
</context>
<context>
    <name>U_VisualizacaoZpl</name>
    <message>
        <source>etiqueta de %1 x %2 pontos cortada em %3 x %4</source>
        <translation>label of %1 x %2 dots cut to %3 x %4</translation>
    </message>
    <message>
        <source>~DG %1: gráfico ilegível</source>
        <translation>~DG %1: unreadable graphic</translation>
    </message>
    <message>
        <source>^GF: gráfico ilegível</source>
        <translation>^GF: unreadable graphic</translation>
    </message>
    <message>
        <source>^XG %1: gráfico não carregado na impressora</source>
        <translation>^XG %1: graphic not loaded in the printer</translation>
    </message>
    <message>
        <source>nenhuma etiqueta (^XA ... ^XZ) nos dados</source>
        <translation>no label (^XA ... ^XZ) in the data</translation>
    </message>
</context>
</TS>
