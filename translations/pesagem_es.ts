<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>AbreTelaPrincipal</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>Guarda</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>Pesagem</name>
    <message>
        <source>O parâmetro de sessão &quot;%1&quot; não pode ser assumido: o nome ou o valor tem uma quebra de linha, ou o nome tem &quot;=&quot;.</source>
        <translation>El parámetro de sesión &quot;%1&quot; no puede asumirse: el nombre o el valor tiene un salto de línea, o el nombre tiene &quot;=&quot;.</translation>
    </message>
    <message>
        <source>Etiqueta aguardando</source>
        <translation>Etiqueta en espera</translation>
    </message>
</context>
<context>
    <name>Pesquisa</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programada</translation>
    </message>
    <message>
        <source>Número Câmara</source>
        <translation>Número Cámara</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <source>Banco de dados &quot;%1&quot; não encontrado.</source>
        <translation>Base de datos &quot;%1&quot; no encontrada.</translation>
    </message>
    <message>
        <source>Conexão inválida.</source>
        <translation>Conexión inválida.</translation>
    </message>
    <message>
        <source>Banco de dados &quot;%1&quot; não conectado.</source>
        <translation>Base de datos &quot;%1&quot; no conectada.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa em &quot;%1&quot;.</source>
        <translation>Ya existe una transacción activa en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A transação deste trecho já foi encerrada; nada dele foi confirmado.</source>
        <translation>La transacción de este tramo ya fue cerrada; nada de él fue confirmado.</translation>
    </message>
    <message>
        <source>A transação falhou e foi desfeita; nada foi gravado.</source>
        <translation>La transacción falló y fue deshecha; no se grabó nada.</translation>
    </message>
    <message>
        <source>Nenhuma transação ativa em &quot;%1&quot;.</source>
        <translation>Ninguna transacción activa en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados não respondeu em %1 s: a conexão foi dada como perdida.</source>
        <translation>El servidor de la base de datos no respondió en %1 s: la conexión se dio por perdida.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor do banco de dados em %1 s.</source>
        <translation>No fue posible conectar al servidor de la base de datos en %1 s.</translation>
    </message>
</context>
<context>
    <name>TDialogoLeitor</name>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;Aceptar</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Con&amp;figurar</source>
        <translation>&lt;F8&gt; Con&amp;figurar</translation>
    </message>
</context>
<context>
    <name>TF_ConfiguracaoLeitor</name>
    <message>
        <source>Configuração do Leitor</source>
        <translation>Configuración del lector</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Control de flujo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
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
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar los detalles del elemento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Registro já existente: os dados informados repetem um registro gravado.</source>
        <translation>Registro ya existente: los datos informados repiten un registro grabado.</translation>
    </message>
    <message>
        <source>O registro não pode ser alterado nem excluído: ele está em uso.</source>
        <translation>El registro no puede ser modificado ni eliminado: está en uso.</translation>
    </message>
    <message>
        <source>Referência inválida: um valor informado não existe no cadastro relacionado.</source>
        <translation>Referencia inválida: un valor informado no existe en el registro relacionado.</translation>
    </message>
    <message>
        <source>Um campo obrigatório não foi informado.</source>
        <translation>Un campo obligatorio no fue informado.</translation>
    </message>
    <message>
        <source>Valor não permitido: os dados informados não atendem às regras do cadastro.</source>
        <translation>Valor no permitido: los datos informados no cumplen las reglas del registro.</translation>
    </message>
    <message>
        <source>Acesso negado. Procure o administrador do sistema.</source>
        <translation>Acceso denegado. Busque al administrador del sistema.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.</source>
        <translation>Se perdió la conexión con la base de datos. Cierre el sistema y entre nuevamente.</translation>
    </message>
    <message>
        <source>O código lido ou digitado não é válido. Leia ou digite o código outra vez.</source>
        <translation>El código leído o digitado no es válido. Lea o digite el código otra vez.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a operação. Os detalhes técnicos estão em &quot;Detalhes&quot;.</source>
        <translation>No fue posible concluir la operación. Los detalles técnicos están en &quot;Detalles&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_EstacaoDetalhe</name>
    <message>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Orden de producción:</translation>
    </message>
    <message>
        <source>&amp;Endereçamento &lt;F4&gt;:</source>
        <translation>&amp;Ubicación &lt;F4&gt;:</translation>
    </message>
    <message>
        <source>Produto &lt;F3&gt;:</source>
        <translation>Producto &lt;F3&gt;:</translation>
    </message>
    <message>
        <source>Pesquisar produto</source>
        <translation>Buscar producto</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tara &lt;F8&gt;:</translation>
    </message>
    <message>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirmar</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Pesaje automático</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Etiqueta Carcaça &lt;F2&gt;</source>
        <translation>Etiqueta de canal &lt;F2&gt;</translation>
    </message>
    <message>
        <source>&lt;F6&gt;&amp;Manual ID</source>
        <translation>&lt;F6&gt;ID &amp;manual</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Banda:</source>
        <translation>Media res:</translation>
    </message>
    <message>
        <source>Data Abate:</source>
        <translation>Fecha de faena:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Sequencia Abate:</source>
        <translation>Secuencia de faena:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Mensagem de Leitura</source>
        <translation>Mensaje de lectura</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir Pesagem</source>
        <translation>F1-&amp;Abrir pesaje</translation>
    </message>
    <message>
        <source>Inicia Leitura de Pesos da Balança</source>
        <translation>Inicia la lectura de pesos de la balanza</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;Estorno</source>
        <translation>Ctrl+F2-A&amp;nulación</translation>
    </message>
    <message>
        <source>Estorna última Pesagem</source>
        <translation>Anula el último pesaje</translation>
    </message>
    <message>
        <source>Ctrl+F3-&amp;Última Etiqueta</source>
        <translation>Ctrl+F3-Ú&amp;ltima etiqueta</translation>
    </message>
    <message>
        <source>Última Etiqueta</source>
        <translation>Última etiqueta</translation>
    </message>
    <message>
        <source>F10-2ª Via Etiq.&amp;Garrão</source>
        <translation>F10-2ª vía etiq.&amp;garrón</translation>
    </message>
    <message>
        <source>Segunda Via de Etiqueta Garrão</source>
        <translation>Segunda vía de etiqueta de garrón</translation>
    </message>
    <message>
        <source>F11-2ª &amp;Via Etiq.Estoque</source>
        <translation>F11-2ª &amp;vía etiq.stock</translation>
    </message>
    <message>
        <source>Segunda Via Etiqueta Estoque</source>
        <translation>Segunda vía de etiqueta de stock</translation>
    </message>
    <message>
        <source>&amp;Impressora</source>
        <translation>&amp;Impresora</translation>
    </message>
    <message>
        <source>Configuração de Etiqueta</source>
        <translation>Configuración de etiqueta</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar Pesagem</source>
        <translation>F1-Ce&amp;rrar pesaje</translation>
    </message>
    <message>
        <source>Pesagem Desativada</source>
        <translation>Pesaje desactivado</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Media canal</translation>
    </message>
    <message>
        <source>Peso Quente:</source>
        <translation>Peso caliente:</translation>
    </message>
    <message>
        <source>Traseiro:</source>
        <translation>Trasero:</translation>
    </message>
    <message>
        <source>Ponta de Agulha:</source>
        <translation>Punta de aguja:</translation>
    </message>
    <message>
        <source>Dianteiro:</source>
        <translation>Delantero:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Quebra:</source>
        <translation>Merma:</translation>
    </message>
    <message>
        <source>Banda %1</source>
        <translation>Media canal %1</translation>
    </message>
</context>
<context>
    <name>TF_EtiquetasPendentes</name>
    <message>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Desistir</source>
        <translation>&amp;Desistir</translation>
    </message>
    <message>
        <source>Aguardando o fim da etiqueta em andamento...</source>
        <translation>Esperando el fin de la etiqueta en curso...</translation>
    </message>
    <message>
        <source>Etiquetas não impressas (%1). Imprima-as de novo como segunda via:</source>
        <translation>Etiquetas no impresas (%1). Imprímalas de nuevo como segunda vía:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Imprimindo etiquetas: %1 ainda em impressão.</source>
        <translation>Imprimiendo etiquetas: %1 todavía en impresión.</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts utilizados</translation>
    </message>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Seleccionar paquetes GRF</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía el .GRF a la impresora</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto de impresora</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Código paquete</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Descripción paquete</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se ha seleccionado el puerto de impresión!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un paquete con archivo!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía el .GRF a la impresora</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Porta de impressão: %1</source>
        <translation>Puerto de impresión: %1</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>¡Envío finalizado con fallos, verifique e intente nuevamente!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>¡Envío finalizado!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TF_ImpressoraEstacao</name>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
</context>
<context>
    <name>TF_ListaEstacao</name>
    <message>
        <source>Data Movimento</source>
        <translation>Fecha de movimiento</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>&amp;Pesagem</source>
        <translation>&amp;Pesaje</translation>
    </message>
    <message>
        <source>Realiza pesagem</source>
        <translation>Realiza el pesaje</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Operação não permitida para Versão de Controle de Estoque diferente de 2!</source>
        <translation>¡Operación no permitida para una Versión de Control de Inventario distinta de 2!</translation>
    </message>
    <message>
        <source>Terminal: %1. É necessário parametrizar a Balança / Leitor para esta estação!</source>
        <translation>Terminal: %1. ¡Es necesario configurar la Balanza / Lector para esta estación!</translation>
    </message>
    <message>
        <source>&amp;Quebra</source>
        <translation>&amp;Merma</translation>
    </message>
    <message>
        <source>Relatório de quebra de resfriamento</source>
        <translation>Informe de merma de enfriamiento</translation>
    </message>
    <message>
        <source>Informe a data e a linha para o relatório de quebra!</source>
        <translation>¡Informe la fecha y la línea para el informe de merma!</translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Nenhuma Linha de Produção liberada para o usuário!</source>
        <translation>¡No es posible iniciar el pesaje! <byte value="xd"/>¡Ninguna Línea de Producción habilitada para el usuario!</translation>
    </message>
</context>
<context>
    <name>TF_Mensagem</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Número Caixa:</source>
        <translation>Número de caja:</translation>
    </message>
    <message>
        <source>Peso Bruto:</source>
        <translation>Peso bruto:</translation>
    </message>
    <message>
        <source>Tara:</source>
        <translation>Tara:</translation>
    </message>
    <message>
        <source>Peso Líquido:</source>
        <translation>Peso neto:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Ok &lt;F5&gt;</source>
        <translation>&amp;Aceptar &lt;F5&gt;</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>¡No es posible iniciar el pesaje! <byte value="xd"/>¡No existe una Orden de Producción Tendal activa  para la línea %1 !</translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Desossa ativa  para a linha %1 !</source>
        <translation>¡No es posible iniciar el pesaje! <byte value="xd"/>¡No existe una Orden de Producción de Desposte activa  para la línea %1 !</translation>
    </message>
    <message>
        <source>Pesagem Gancheira</source>
        <translation>Pesaje en Ganchera</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Qtde. Peças</source>
        <translation>Cant. piezas</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Não é possível iniciar pesagem! <byte value="xd"/>Informe uma Data de Movimento!</source>
        <translation>¡No es posible iniciar el pesaje! <byte value="xd"/>¡Indique una Fecha de Movimiento!</translation>
    </message>
    <message>
        <source>&amp;Montar Gancheira</source>
        <translation>&amp;Montar Gancho</translation>
    </message>
    <message>
        <source>Montagem de  Pallet Gancheira</source>
        <translation>Montaje de  Pallet Gancho</translation>
    </message>
    <message>
        <source>Não é possível Montar Gancheira! <byte value="xd"/>Informe uma Data de Movimento!</source>
        <translation>¡No es posible montar el gancho! <byte value="xd"/>¡Informe una fecha de movimiento!</translation>
    </message>
    <message>
        <source>Abre a tela de pesagem</source>
        <translation>Abre la pantalla de pesaje</translation>
    </message>
    <message>
        <source>Carregar GRF</source>
        <translation>Cargar GRF</translation>
    </message>
</context>
<context>
    <name>TF_PesagemGancheiraDetalhe</name>
    <message>
        <source>Detalhes da Pesagem Gancheira</source>
        <translation>Detalles del pesaje en ganchera</translation>
    </message>
    <message>
        <source>&lt;F7&gt;&amp;Manual ID</source>
        <translation>&lt;F7&gt;ID &amp;manual</translation>
    </message>
    <message>
        <source>Tara Gancheira</source>
        <translation>Tara de ganchera</translation>
    </message>
    <message>
        <source>Peso Peça</source>
        <translation>Peso de la pieza</translation>
    </message>
    <message>
        <source>F9-&amp;Etiqueta Pallet</source>
        <translation>F9-&amp;Etiqueta de pallet</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta Pallet</source>
        <translation>Imprimir la etiqueta de pallet</translation>
    </message>
    <message>
        <source>Imprimir Ultima Etiqueta</source>
        <translation>Imprimir la última etiqueta</translation>
    </message>
    <message>
        <source>F2ª Via Etiq. Garrão</source>
        <translation>F2ª vía etiq. garrón</translation>
    </message>
    <message>
        <source>2ª Via Etiq. Estoque</source>
        <translation>2ª vía etiq. stock</translation>
    </message>
    <message>
        <source>Configurar Porta Impressora</source>
        <translation>Configurar el puerto de impresora</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>&lt;F6&gt; - &amp;Iniciar Nova Pesagem</source>
        <translation>&lt;F6&gt; - Iniciar nuevo &amp;pesaje</translation>
    </message>
    <message>
        <source>Rastreabilidade Peças</source>
        <translation>Trazabilidad de piezas</translation>
    </message>
    <message>
        <source>Produzidas</source>
        <translation>Producidas</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Peças Totais</source>
        <translation>Piezas totales</translation>
    </message>
    <message>
        <source>Produzidas Grupo</source>
        <translation>Producidas del grupo</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Data Impressão</source>
        <translation>Fecha de impresión</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-A&amp;nulación</translation>
    </message>
    <message>
        <source>Seq. Abate:</source>
        <translation>Sec. faena:</translation>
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
        <translation>Detalles del pesaje en ganchera - cortes menores</translation>
    </message>
    <message>
        <source>  &lt;F5&gt; - &amp;Confirma</source>
        <translation>  &lt;F5&gt; - &amp;Confirma</translation>
    </message>
    <message>
        <source>Ordem Produção &lt;F2&gt;:</source>
        <translation>Orden de producción &lt;F2&gt;:</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Ganchera</translation>
    </message>
</context>
<context>
    <name>TF_PesagemGancheiraDetalheEtiquetaPallet</name>
    <message>
        <source>Forma de Entrada</source>
        <translation>Forma de ingreso</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Pesquisar pallet</source>
        <translation>Buscar pallet</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la etiqueta</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Qtde Etiqueta</source>
        <translation>Cant. etiquetas</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Etiqueta Pallet</source>
        <translation>Etiqueta Pallet</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente!</source>
        <translation>¡Número de etiqueta inexistente!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemGancheiraImpressora</name>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto de impresora</translation>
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
        <translation>Cámara</translation>
    </message>
    <message>
        <source>F4-Consulta</source>
        <translation>F4-Consulta</translation>
    </message>
    <message>
        <source>&lt;F6&gt;</source>
        <translation>&lt;F6&gt;</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>&lt;F7&gt; Código de Barras</source>
        <translation>&lt;F7&gt; Código de barras</translation>
    </message>
    <message>
        <source>&lt;F5&gt; Confirma</source>
        <translation>&lt;F5&gt; Confirma</translation>
    </message>
    <message>
        <source>Montagem Pallet Gancheira</source>
        <translation>Montaje Pallet Gancho</translation>
    </message>
    <message>
        <source>&lt;F1&gt; &amp;Sair</source>
        <translation>&lt;F1&gt; &amp;Salir</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
    <message>
        <source>CodBar &amp;Manual</source>
        <translation>CodBar &amp;Manual</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o leitor na porta: </source>
        <translation>No fue posible iniciar el lector en el puerto: </translation>
    </message>
    <message>
        <source>Código de Barras - Manual</source>
        <translation>Código de barras - Manual</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Câmara Inexistente</source>
        <translation>Cámara inexistente</translation>
    </message>
    <message>
        <source>Deseja realmente Confirmar o processo?</source>
        <translation>¿Desea realmente confirmar el proceso?</translation>
    </message>
    <message>
        <source>Processo de Entrada Concluído!</source>
        <translation>¡Proceso de entrada concluido!</translation>
    </message>
    <message>
        <source>CodBar Manual - Código de Barras</source>
        <translation>CodBar Manual - Código de barras</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Código de barras:</translation>
    </message>
</context>
<context>
    <name>TF_PesagemGancheiraSegundaViaGarrao</name>
    <message>
        <source>Peça:</source>
        <translation>Pieza:</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Trasero</translation>
    </message>
    <message>
        <source>Ponta De Agulha</source>
        <translation>Costillar</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Delantero</translation>
    </message>
    <message>
        <source>Banda:</source>
        <translation>Media res:</translation>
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
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <source>99/99/9999;_</source>
        <translation>99/99/9999;_</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Impressão 2ª Via Etiqueta Garrão</source>
        <translation>Impresión 2ª vía etiqueta de garrón</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>¡Usuario sin permiso para emitir segunda vía de etiqueta! ¡Verifique los permisos en el registro de empleados!</translation>
    </message>
    <message>
        <source>Etiqueta a Imprimir</source>
        <translation>Etiqueta a imprimir</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>A pesquisa não tem a coluna %1 para devolver.</source>
        <translation>La búsqueda no tiene la columna %1 para devolver.</translation>
    </message>
    <message>
        <source>Valor inválido para a coluna %1: &quot;%2&quot;.</source>
        <translation>Valor no válido para la columna %1: &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Puerto de impresión</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el puerto de impresión</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se ha seleccionado el puerto de impresión!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de inconsistencias de contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
</context>
<context>
    <name>TF_Quarteio</name>
    <message>
        <source>Pesagem do Quarteio</source>
        <translation>Pesaje del Cuarteo</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Qtde. Peças</source>
        <translation>Cant. piezas</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Informe uma Data de Movimento!</source>
        <translation>¡No es posible iniciar el pesaje! <byte value="xd"/>¡Indique una Fecha de Movimiento!</translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a linha %1 - %2 !</source>
        <translation>¡No es posible iniciar el pesaje! <byte value="xd"/>¡No existe una Orden de Producción Tendal activa para la línea %1 - %2!</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioDetalhe</name>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>&lt;F6&gt;&amp;Manual ID</source>
        <translation>&lt;F6&gt;ID &amp;manual</translation>
    </message>
    <message>
        <source>Detalhes da Pesagem do Quarteio</source>
        <translation>Detalles del pesaje del cuarteo</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioDetalheEstorno</name>
    <message>
        <source>Forma de Entrada</source>
        <translation>Forma de ingreso</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Estornar</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Último pesaje</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Etiqueta</translation>
    </message>
    <message>
        <source>Pesquisar etiqueta</source>
        <translation>Buscar etiqueta</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la etiqueta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Fecha de producción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Estorno Pesagem</source>
        <translation>Anulación de pesaje</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>¡Número de Etiqueta inexistente o ya despachada!</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioDetalheEtiqueta</name>
    <message>
        <source>Forma de Entrada</source>
        <translation>Forma de ingreso</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Pesquisar etiqueta</source>
        <translation>Buscar etiqueta</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Pesquisar motivo</source>
        <translation>Buscar motivo</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la etiqueta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Fecha de producción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Indique el Número de Etiqueta....</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;Aceptar</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Código de barra inválido !</source>
        <translation>¡Código de barras inválido!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente !</source>
        <translation>¡Número de Etiqueta inexistente!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>¡Número de Etiqueta inexistente o ya despachada!</translation>
    </message>
    <message>
        <source>Etiqueta a Imprimir</source>
        <translation>Etiqueta a imprimir</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta informada.</source>
        <translation>No se indicó ninguna etiqueta.</translation>
    </message>
    <message>
        <source>Etiqueta desconhecida.</source>
        <translation>Etiqueta desconocida.</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioImpressora</name>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto de impresora</translation>
    </message>
</context>
<context>
    <name>TF_RelatorioQuebra</name>
    <message>
        <source>Quebra por hora</source>
        <translation>Merma por hora</translation>
    </message>
    <message>
        <source>Bandas fora da faixa esperada</source>
        <translation>Medias canales fuera del rango esperado</translation>
    </message>
    <message>
        <source>Bandas incompletas</source>
        <translation>Medias canales incompletas</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Trasero</translation>
    </message>
    <message>
        <source>Ponta de Agulha</source>
        <translation>Punta de Aguja</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Delantero</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Carcaças</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Carcaças completas</source>
        <translation>Canales completas</translation>
    </message>
    <message>
        <source>Bandas</source>
        <translation>Medias canales</translation>
    </message>
    <message>
        <source>Bandas completas</source>
        <translation>Medias canales completas</translation>
    </message>
    <message>
        <source>Peso quente</source>
        <translation>Peso caliente</translation>
    </message>
    <message>
        <source>Peso peças</source>
        <translation>Peso piezas</translation>
    </message>
    <message>
        <source>Quebra média %</source>
        <translation>Merma media %</translation>
    </message>
    <message>
        <source>Desvio %</source>
        <translation>Desviación %</translation>
    </message>
    <message>
        <source>Seq. Abate</source>
        <translation>Sec. Faena</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Media canal</translation>
    </message>
    <message>
        <source>Peça</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>% do peso quente</source>
        <translation>% del peso caliente</translation>
    </message>
    <message>
        <source>Faixa esperada %</source>
        <translation>Rango esperado %</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <source>Peças pesadas</source>
        <translation>Piezas pesadas</translation>
    </message>
    <message>
        <source>Peças faltando</source>
        <translation>Piezas faltantes</translation>
    </message>
    <message>
        <source>Quebra de Resfriamento</source>
        <translation>Merma de Enfriamiento</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Línea:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Resumo do dia</source>
        <translation>Resumen del día</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_VerificaSenha</name>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Escriba el nombre de usuario y la contraseña</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡La contraseña y el usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TFolhaRelatorio</name>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No fue posible iniciar la impresión.</translation>
    </message>
    <message>
        <source>Vorta - Sistemas Corporativos - RB</source>
        <translation>Vorta - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TQuery</name>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
    </message>
    <message>
        <source>A consulta não tem registro corrente.</source>
        <translation>La consulta no tiene registro actual.</translation>
    </message>
</context>
<context>
    <name>TVisualizacaoEtiqueta</name>
    <message>
        <source>A imagem não mostra: %1</source>
        <translation>La imagen no muestra: %1</translation>
    </message>
    <message>
        <source>Sem etiqueta.</source>
        <translation>Sin etiqueta.</translation>
    </message>
</context>
<context>
    <name>U_AvisoDispositivo</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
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
        <translation>No fue posible guardar %1.</translation>
    </message>
</context>
<context>
    <name>U_ConfirmaEstacao</name>
    <message>
        <source>Valor Tara (%1) não pode ser menor que zero!</source>
        <translation>¡El valor de Tara (%1) no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Atenção! Informe o Endereçamento</source>
        <translation>¡Atención! Indique la Ubicación</translation>
    </message>
    <message>
        <source>É Necessário Configurar o Código de Fábrica no Cadastro de Linha de Produção!</source>
        <translation>¡Es necesario configurar el Código de Planta en el Registro de Línea de Producción!</translation>
    </message>
    <message>
        <source>É necessário informar o Produto!</source>
        <translation>¡Es necesario indicar el Producto!</translation>
    </message>
    <message>
        <source>É necessário informar o Código de Barras!</source>
        <translation>¡Es necesario indicar el Código de Barras!</translation>
    </message>
    <message>
        <source>Peso Zerado(0)!<byte value="xd"/>Peso Inválido!!</source>
        <translation>¡Peso en cero(0)!<byte value="xd"/>¡¡Peso inválido!!</translation>
    </message>
    <message>
        <source>Não existe Ordem de Produção de Tendal ativa!</source>
        <translation>¡No existe una Orden de Producción de Tendal activa!</translation>
    </message>
    <message>
        <source>Não é possível Realizar a Pesagem, pois a Ordem de Produção %1, não esta Ativa!</source>
        <translation>¡No es posible realizar el Pesaje, pues la Orden de Producción %1 no está Activa!</translation>
    </message>
    <message>
        <source>Informe o Tipo de Movimento de Entrada do Quarteio no Cadastro de Parâmetros de Produção!!</source>
        <translation>¡¡Indique el Tipo de Movimiento de Entrada del Cuarteo en el Registro de Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>Informe o Tipo de Movimento de Saída do Quarteio no Cadastro de Parâmetros de Produção!!</source>
        <translation>¡¡Indique el Tipo de Movimiento de Salida del Cuarteo en el Registro de Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta do Quarteio no Cadastro de Parâmetros de Produção!!</source>
        <translation>¡¡Es necesario configurar el Diseño de Etiqueta del Cuarteo en el Registro de Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Diseño (%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É necessário informar o Endereço do Almoxarifado!!</source>
        <translation>¡¡Es necesario indicar la Ubicación del Almacén!!</translation>
    </message>
    <message>
        <source>Endereço do Almoxarifado Inválido!!</source>
        <translation>¡¡Ubicación del Almacén inválida!!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A quantidade a produzir do produto &quot;%1&quot;<byte value="xd"/> na OP %2 foi esgotada!</source>
        <translation><byte value="xd"/>¡Operación no permitida! ¡La cantidad a producir del producto &quot;%1&quot;<byte value="xd"/> en la OP %2 se ha agotado!</translation>
    </message>
    <message>
        <source>Produto sem permissão nos Parâmetros de Quarteio para produzir na operação!</source>
        <translation>¡Producto sin permiso en los Parámetros de Cuarteo para producirse en la operación!</translation>
    </message>
    <message>
        <source>Produto não Encontrado!!</source>
        <translation>¡¡Producto no encontrado!!</translation>
    </message>
    <message>
        <source>Produto não Encontrado!</source>
        <translation>¡Producto no encontrado!</translation>
    </message>
    <message>
        <source>É necessário informar o Código de Barras da Carcaça!</source>
        <translation>¡Es necesario indicar el Código de Barras de la Canal!</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Trasero</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Delantero</translation>
    </message>
    <message>
        <source>Produto não pertence a família do %1!. Verifique no Parâmetros de Rendimento!!</source>
        <translation>¡El producto no pertenece a la familia del %1!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source>O Sexo do produto informado não confere com o sexo da carcaça!</source>
        <translation>¡El Sexo del producto indicado no coincide con el sexo de la canal!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta de P.A. já baixada, foi produzido o quarto traseiro dessa carcaça.</source>
        <translation>¡Operación no permitida! Etiqueta de P.A. ya dada de baja, se produjo el cuarto trasero de esta canal.</translation>
    </message>
    <message>
        <source>Operação não permitida! Não é possivel produzir quarto traseiro dessa carcaça pois a etiqueta de P.A já foi baixada</source>
        <translation>¡Operación no permitida! No es posible producir el cuarto trasero de esta canal pues la etiqueta de P.A ya fue dada de baja</translation>
    </message>
    <message>
        <source>Operação não permitida! Endereço não localizado ou não disponível!</source>
        <translation>¡Operación no permitida! ¡Ubicación no encontrada o no disponible!</translation>
    </message>
    <message>
        <source>Não é permitido endereçar Caixas/Peças em Endereços configurados para Armazenar Pallets! Por favor, verifique!</source>
        <translation>¡No está permitido ubicar Cajas/Piezas en Ubicaciones configuradas para Almacenar Pallets! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço &quot;%1&quot; é do tipo Único e já existe um Peças endereçado!</source>
        <translation>¡Operación no permitida! ¡La Ubicación &quot;%1&quot; es de tipo Único y ya hay una Pieza ubicada!</translation>
    </message>
    <message>
        <source>Operação não permitida! Endereço já alocado!</source>
        <translation>¡Operación no permitida! ¡Ubicación ya ocupada!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço &quot;%1&quot; é do tipo Coletivo com Capacidade para %2 Peças, e já existem %3 Peças endereçadas!</source>
        <translation>¡Operación no permitida! ¡La Ubicación &quot;%1&quot; es de tipo Colectivo con Capacidad para %2 Piezas, y ya hay %3 Piezas ubicadas!</translation>
    </message>
    <message>
        <source>Já existem %1 Peças do Produto %2 - %3 endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>¡Ya hay %1 Piezas del Producto %2 - %3 en esta ubicación, y no está permitido mezclar Productos! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Peso Inválido!!<byte value="xd"/>O peso deve estar entre %1 Kg e %2 Kg.</source>
        <translation>¡¡Peso inválido!!<byte value="xd"/>El peso debe estar entre %1 Kg y %2 Kg.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço &quot;%1&quot; é do tipo Único e já existe um Pallet endereçado!</source>
        <translation>¡Operación no permitida! La dirección &quot;%1&quot; es de tipo Única y ya hay un pallet en ella!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço &quot;%1&quot; é do tipo Coletivo com Capacidade para %2 Pallets, e já existem %3 Pallets endereçadas!</source>
        <translation>¡Operación no permitida! La dirección &quot;%1&quot; es de tipo Colectiva con capacidad para %2 pallets, y ya hay %3 pallets en ella!</translation>
    </message>
    <message>
        <source>Já existem %1 Pallets do Produto %2 - %3 endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>¡Ya hay %1 pallets del producto %2 - %3 en esta dirección, y no se permite mezclar productos! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É Necessário Iniciar uma Nova Gancheira!</source>
        <translation>¡Es necesario iniciar un nuevo gancho!</translation>
    </message>
</context>
<context>
    <name>U_Estacao</name>
    <message>
        <source>É necessário informar o Almoxarifado de Produção no Cadastro de Linha de Produção! </source>
        <translation>¡Es necesario indicar el Almacén de Producción en el Registro de Línea de Producción! </translation>
    </message>
    <message>
        <source>É necessário informar o Endereço do Almoxarifado no Cadastro de Linha de Produção! </source>
        <translation>¡Es necesario indicar la Ubicación del Almacén en el Registro de Línea de Producción! </translation>
    </message>
    <message>
        <source>Endereço do Almoxarifado Inválido</source>
        <translation>Ubicación del Almacén inválida</translation>
    </message>
    <message>
        <source>Limite de Peso Mínimo muito baixo (</source>
        <translation>¡Límite de Peso Mínimo muy bajo (</translation>
    </message>
    <message>
        <source> %) informado nos Parâmetros de Produção(Pesagem Quarteio)!</source>
        <translation> %) indicado en los Parámetros de Producción(Pesaje Cuarteo)!</translation>
    </message>
    <message>
        <source>A abertura de Novas Pesagens pode demorar mais tempo com valores baixos.</source>
        <translation>La apertura de Nuevos Pesajes puede tardar más con valores bajos.</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo de Movimento de Entrada do Quarteio no Cadastro de Parâmetros de Produção! </source>
        <translation>¡Es necesario indicar el Tipo de Movimiento de Entrada del Cuarteo en el Registro de Parámetros de Producción! </translation>
    </message>
    <message>
        <source>É necessário informar o Tipos de Movimento de Saída do Quarteio no Cadastro de Parâmetros de Produção! </source>
        <translation>¡Es necesario indicar el Tipo de Movimiento de Salida del Cuarteo en el Registro de Parámetros de Producción! </translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta do Quarteio no Cadastro de Parâmetros de Produção! </source>
        <translation>¡Es necesario configurar el Diseño de Etiqueta del Cuarteo en el Registro de Parámetros de Producción! </translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;</source>
        <translation>La Ubicación no puede utilizarse porque está bloqueada por el Motivo: &quot;</translation>
    </message>
    <message>
        <source>Produto não encontrado nesta ordem de produção!</source>
        <translation>¡Producto no encontrado en esta orden de producción!</translation>
    </message>
    <message>
        <source>Produto sem Peso Bruto Informado no cadastro!<byte value="xd"/>Acesse o cadastro de Produtos e informe o Peso Bruto</source>
        <translation>¡Producto sin Peso Bruto indicado en el registro!<byte value="xd"/>Acceda al registro de Productos e indique el Peso Bruto</translation>
    </message>
    <message>
        <source>Aguardando Pesagem Produto...</source>
        <translation>Esperando pesaje del producto...</translation>
    </message>
    <message>
        <source>ATENÇÃO! Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva</source>
        <translation>¡ATENCIÓN! ¡El valor de la tara del producto no puede ser menor que cero! Verifique en el registro del producto los empaques registrados, empaque individual y colectivo</translation>
    </message>
    <message>
        <source>Produto não Encontrado!</source>
        <translation>¡Producto no encontrado!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta da Gancheira no Cadastro de Parâmetros de Produção! </source>
        <translation>¡Es necesario configurar el Diseño de Etiqueta de la Ganchera en el Registro de Parámetros de Producción! </translation>
    </message>
    <message>
        <source>É Necessário Informar a Etiqueta!</source>
        <translation>¡Es necesario indicar la Etiqueta!</translation>
    </message>
    <message>
        <source>A peça saiu da balança antes da confirmação. Leia a etiqueta novamente.</source>
        <translation>La pieza salió de la balanza antes de la confirmación. Lea la etiqueta de nuevo.</translation>
    </message>
</context>
<context>
    <name>U_EstadoImpressora</name>
    <message>
        <source>está pronta</source>
        <translation>está lista</translation>
    </message>
    <message>
        <source>está com a cabeça de impressão aberta</source>
        <translation>tiene el cabezal de impresión abierto</translation>
    </message>
    <message>
        <source>está sem papel</source>
        <translation>no tiene papel</translation>
    </message>
    <message>
        <source>está sem fita</source>
        <translation>no tiene cinta</translation>
    </message>
    <message>
        <source>está pausada</source>
        <translation>está en pausa</translation>
    </message>
    <message>
        <source>não responde</source>
        <translation>no responde</translation>
    </message>
    <message>
        <source>não está aceitando trabalhos</source>
        <translation>no está aceptando trabajos</translation>
    </message>
    <message>
        <source>está parada</source>
        <translation>está detenida</translation>
    </message>
    <message>
        <source>cancelou o trabalho de impressão</source>
        <translation>canceló el trabajo de impresión</translation>
    </message>
</context>
<context>
    <name>U_EstornoEstacao</name>
    <message>
        <source>Não é possível estornar! Etiqueta não foi produzida na OP %1, pertence a OP %2 do dia %3</source>
        <translation>¡No es posible anular! La etiqueta no fue producida en la OP %1, pertenece a la OP %2 del día %3</translation>
    </message>
    <message>
        <source>Não foi possível estornar! Etiqueta não foi produzida na OP %1, <byte value="xd"/>pertence a OP %2 do dia %3</source>
        <translation>¡No fue posible anular! La etiqueta no fue producida en la OP %1, <byte value="xd"/>pertenece a la OP %2 del día %3</translation>
    </message>
    <message>
        <source>ATENÇÃO: Usuário sem Permissão para Estornar Etiquetas! Verificar Permissões no cadastro de Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATENCIÓN: ¡Usuario sin Permiso para Anular Etiquetas! Verificar Permisos en el registro de Parámetros Módulo Producción -&gt; Pestaña Permisos -&gt; Pestaña Anulación Producción.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.<byte value="xd"/>A mesma ultrapassou o limite de </source>
        <translation>ATENCIÓN: No fue posible anular la última etiqueta producida.<byte value="xd"/>La misma superó el límite de </translation>
    </message>
    <message>
        <source> segundos parametrizados. Data Produção Etiqueta: </source>
        <translation> segundos configurados. Fecha de Producción de la Etiqueta: </translation>
    </message>
    <message>
        <source>ATENÇÃO: Usuário sem Permissão para Estornar Última Etiqueta! Verificar Permissões no cadastro de Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATENCIÓN: ¡Usuario sin Permiso para Anular la Última Etiqueta! Verificar Permisos en el registro de Parámetros Módulo Producción -&gt; Pestaña Permisos -&gt; Pestaña Anulación Producción.</translation>
    </message>
    <message>
        <source>Última Pesagem</source>
        <translation>del Último Pesaje</translation>
    </message>
    <message>
        <source>Etiqueta Informada</source>
        <translation>de la Etiqueta Indicada</translation>
    </message>
    <message>
        <source>Confirma o estorno da </source>
        <translation>¿Confirma la anulación </translation>
    </message>
    <message>
        <source>Pesagem não encontrada ou já estornada!</source>
        <translation>¡Pesaje no encontrado o ya anulado!</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>¡Anulación de Etiqueta realizada con éxito!</translation>
    </message>
    <message>
        <source>Etiqueta gerada pela Expedição. Efetue o estorno pela Expedição!!</source>
        <translation>Etiqueta generada por Despacho. ¡¡Realice la anulación desde Despacho!!</translation>
    </message>
    <message>
        <source>Etiqueta gerada pela Recepção Produto. Efetue o estorno pela Recepção!!</source>
        <translation>Etiqueta generada por Recepción de Producto. ¡¡Realice la anulación desde Recepción!!</translation>
    </message>
    <message>
        <source>Etiqueta gerada na Gancheira. Efetue o estorno na Tela de Pesagem Gancheira!</source>
        <translation>Etiqueta generada en la Ganchera. ¡Realice la anulación en la Pantalla de Pesaje en Ganchera!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema!</source>
        <translation>¡Esta etiqueta está cancelada en el sistema!</translation>
    </message>
</context>
<context>
    <name>U_EtiquetaEstacao</name>
    <message>
        <source>É necessário configurar o Layout de Etiqueta do Quarteio no Cadastro de Parâmetros de Produção!!!</source>
        <translation>¡¡¡Es necesario configurar el Diseño de Etiqueta del Cuarteo en el Registro de Parámetros de Producción!!!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Diseño (%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta da Gancheira!!!</source>
        <translation>¡¡¡Es necesario configurar el Diseño de Etiqueta de la Ganchera!!!</translation>
    </message>
    <message>
        <source> O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation> ¡El Diseño (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
</context>
<context>
    <name>U_EtiquetaZPL</name>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 del Diseño de Etiqueta (%2) está vacío. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) indicado en el SQL del Diseño de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención: problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Diseño de Etiqueta (%1) no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del Diseño de Etiqueta (%1) está vacío. Por favor, verifique.</translation>
    </message>
</context>
<context>
    <name>U_Funcoes</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
<context>
    <name>U_GancheiraEstacao</name>
    <message>
        <source>Possui Peso na Balança, Deseja Continuar com o Último Pallet Pesado?</source>
        <translation>Hay peso en la balanza, ¿desea continuar con el último pallet pesado?</translation>
    </message>
</context>
<context>
    <name>U_GeraEtiquetaProducao</name>
    <message>
        <source>Etiquetas : 1 de </source>
        <translation>Etiquetas: 1 de </translation>
    </message>
    <message>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Etiquetas impresas: %1 de %2</translation>
    </message>
    <message>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>¡Problemas con la impresión de la Etiqueta de Pallet!</translation>
    </message>
    <message>
        <source>Código da fábrica não numérico: %1</source>
        <translation>Código de planta no numérico: %1</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique la existencia del Diseño indicado (%1)!</translation>
    </message>
    <message>
        <source>Nenhum nome livre para o arquivo de impressão.</source>
        <translation>No queda ningún nombre libre para el archivo de impresión.</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Diseño indicado (%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención: problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Etiqueta no impresa, repita el pesaje. Diseño (%1)! Parámetros: </translation>
    </message>
    <message>
        <source>Total parametros: </source>
        <translation>Total de parámetros: </translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation>Error al imprimir la etiqueta. ¡Verifique el Diseño de Impresión!</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al acceder al archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al leer el archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora!</translation>
    </message>
    <message>
        <source>lote %1</source>
        <translation>lote %1</translation>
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
        <translation>¡El pesaje está grabado, pero la etiqueta %1 no fue impresa!<byte value="xd"/>Imprima la 2ª vía de la etiqueta.</translation>
    </message>
    <message>
        <source>A impressora %1 %2.</source>
        <translation>La impresora %1 %2.</translation>
    </message>
    <message>
        <source>As etiquetas podem não ter sido impressas: corrija a impressora e escolha &quot;Tentar novamente&quot;, ou &quot;Desistir&quot; para dá-las como não impressas.</source>
        <translation>Las etiquetas pueden no haberse impreso: corrija la impresora y elija &quot;Reintentar&quot;, o &quot;Desistir&quot; para darlas por no impresas.</translation>
    </message>
    <message>
        <source>As etiquetas enviadas podem não ter sido impressas.</source>
        <translation>Las etiquetas enviadas pueden no haberse impreso.</translation>
    </message>
    <message>
        <source>A etiqueta aguarda: corrija a impressora e escolha &quot;Tentar novamente&quot;, ou &quot;Desistir&quot; para não imprimi-la.</source>
        <translation>La etiqueta espera: corrija la impresora y elija &quot;Reintentar&quot;, o &quot;Desistir&quot; para no imprimirla.</translation>
    </message>
    <message>
        <source>As etiquetas deste trabalho não foram impressas.</source>
        <translation>Las etiquetas de este trabajo no se imprimieron.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados caiu. A etiqueta %1, já gravada, aguarda o servidor para ser impressa (até %2 s).</source>
        <translation>Se perdió la conexión con la base de datos. La etiqueta %1, ya grabada, espera al servidor para ser impresa (hasta %2 s).</translation>
    </message>
</context>
<context>
    <name>U_GravaPesagem</name>
    <message>
        <source> - Traseiro</source>
        <translation> - Trasero</translation>
    </message>
    <message>
        <source> - PA</source>
        <translation> - PA</translation>
    </message>
    <message>
        <source> - Dianteiro</source>
        <translation> - Delantero</translation>
    </message>
    <message>
        <source> - Traseiro Capote</source>
        <translation> - Trasero Capote</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>Esta Etiqueta já foi lida!</source>
        <translation>¡Esta Etiqueta ya fue leída!</translation>
    </message>
    <message>
        <source>A conexão com o banco caiu ao gravar a pesagem, que não foi gravada. Pese a peça novamente.</source>
        <translation>La conexión con la base de datos se cayó al grabar el pesaje, que no fue grabado. Pese la pieza nuevamente.</translation>
    </message>
    <message>
        <source>A conexão com o banco caiu ao gravar a pesagem e não foi possível saber se ela foi gravada. Leia a etiqueta novamente: se a pesagem estiver gravada, a estação avisará.</source>
        <translation>La conexión con la base de datos se cayó al grabar el pesaje y no fue posible saber si se grabó. Lea la etiqueta nuevamente: si el pesaje está grabado, la estación avisará.</translation>
    </message>
    <message>
        <source>Etiqueta : %1. Banda: %2%3. Peso Liquido: %4, Gravada com Sucesso</source>
        <translation>Etiqueta: %1. Media res: %2%3. Peso Neto: %4, Grabada con Éxito</translation>
    </message>
    <message>
        <source>pallet %1</source>
        <translation>palé %1</translation>
    </message>
</context>
<context>
    <name>U_GuardaCarcaca</name>
    <message>
        <source>Atenção! Com esta peça (%1 kg) as peças da banda somam %2 kg, acima do peso quente da banda (%3 kg) mais a tolerância de %4%. Etiqueta trocada ou peça já pesada!</source>
        <translation>¡Atención! Con esta pieza (%1 kg) las piezas de la media canal suman %2 kg, por encima del peso caliente de la media canal (%3 kg) más la tolerancia de %4%. ¡Etiqueta cambiada o pieza ya pesada!</translation>
    </message>
    <message>
        <source>Atenção! A peça pesa %1 kg, %2% do peso quente da banda (%3 kg), fora da faixa esperada de %4% a %5%. Verifique se a etiqueta é desta carcaça!</source>
        <translation>¡Atención! La pieza pesa %1 kg, %2% del peso caliente de la media canal (%3 kg), fuera del rango esperado de %4% a %5%. ¡Verifique si la etiqueta es de esta canal!</translation>
    </message>
</context>
<context>
    <name>U_GuardaEstacao</name>
    <message>
        <source>Liberar a peça com o login de aprovação?</source>
        <translation>¿Liberar la pieza con el login de aprobación?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para liberar peça fora da faixa do peso quente! Verifique as permissões de estorno do usuário!</source>
        <translation>¡Usuario sin permiso para liberar una pieza fuera del rango del peso caliente! ¡Verifique los permisos de anulación del usuario!</translation>
    </message>
</context>
<context>
    <name>U_MontagemEtiqueta</name>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
    </message>
</context>
<context>
    <name>U_MontagemPallet</name>
    <message>
        <source>Etiqueta fora do Padrão de Pallet!<byte value="xd"/>A 1° posição deve ser &quot;P&quot; e foi lido &quot;</source>
        <translation>¡Etiqueta fuera del patrón de pallet!<byte value="xd"/>La 1ª posición debe ser &quot;P&quot; y se leyó &quot;</translation>
    </message>
    <message>
        <source>Etiqueta fora do Padrão de Pallet!<byte value="xd"/>O N° do Pallet lido &quot;</source>
        <translation>¡Etiqueta fuera del patrón de pallet!<byte value="xd"/>El N° de pallet leído &quot;</translation>
    </message>
    <message>
        <source>&quot; deve ser numérico!</source>
        <translation>&quot; debe ser numérico!</translation>
    </message>
    <message>
        <source>Pallet &quot;</source>
        <translation>Pallet &quot;</translation>
    </message>
    <message>
        <source>&quot; não encontrado!</source>
        <translation>&quot; no encontrado!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta </source>
        <translation>¡Operación no permitida! Etiqueta </translation>
    </message>
    <message>
        <source> já está montada!</source>
        <translation> ya está montada!</translation>
    </message>
    <message>
        <source>A etiqueta lida não é uma Etiqueta Garrão!</source>
        <translation>¡La etiqueta leída no es una etiqueta de garrón!</translation>
    </message>
    <message>
        <source>É necessário primeiro indicar qual Etiqueta Pallet está sendo montada!</source>
        <translation>¡Es necesario indicar primero qué etiqueta de pallet se está montando!</translation>
    </message>
    <message>
        <source>Etiqueta não localizada!</source>
        <translation>¡Etiqueta no localizada!</translation>
    </message>
    <message>
        <source>Esta Etiqueta pertence ao Pallet &quot;</source>
        <translation>Esta etiqueta pertenece al pallet &quot;</translation>
    </message>
    <message>
        <source>&quot; que já esta montado!</source>
        <translation>&quot; que ya está montado!</translation>
    </message>
    <message>
        <source>Esta Etiqueta já pertence ao Pallet </source>
        <translation>Esta etiqueta ya pertenece al pallet </translation>
    </message>
    <message>
        <source>Esta etiqueta está expedida no sistema !</source>
        <translation>¡Esta etiqueta está expedida en el sistema!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema !</source>
        <translation>¡Esta etiqueta está cancelada en el sistema!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida neste Pallet!</source>
        <translation>¡Etiqueta ya leída en este pallet!</translation>
    </message>
    <message>
        <source>Pallet não informado!</source>
        <translation>¡Pallet no informado!</translation>
    </message>
    <message>
        <source>Necessário informar a Câmara!</source>
        <translation>¡Es necesario informar la cámara!</translation>
    </message>
    <message>
        <source>Necessário informar o Endereço!</source>
        <translation>¡Es necesario informar la ubicación!</translation>
    </message>
    <message>
        <source>Endereço não encontrado ou não disponível!</source>
        <translation>¡Ubicación no encontrada o no disponible!</translation>
    </message>
    <message>
        <source>O Endereço informado pertence a outra empresa!</source>
        <translation>¡La ubicación informada pertenece a otra empresa!</translation>
    </message>
    <message>
        <source>Endereço informado já alocado!</source>
        <translation>¡Ubicación informada ya asignada!</translation>
    </message>
    <message>
        <source>Problemas na inserção da Etiqueta.</source>
        <translation>Problemas al insertar la etiqueta.</translation>
    </message>
    <message>
        <source>Processo Cancelado!</source>
        <translation>¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>Operação cancelada!</source>
        <translation>¡Operación cancelada!</translation>
    </message>
</context>
<context>
    <name>U_OrdemEstacao</name>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Ordem de Produção %1 não está ativa no controle de produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La orden de producción %1 no está activa en el control de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Ordem de Produção não localizada para a linha de produção %1. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Orden de producción no localizada para la línea de producción %1. Por favor verifique.</translation>
    </message>
</context>
<context>
    <name>U_PacoteGRF</name>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>¡Puerto inválido! (%1)</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FALLO: %1. Archivo %2</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FALLO: Acceso denegado. Archivo %1</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>ÉXITO: ¡Archivo %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>¡Enviado con éxito!</translation>
    </message>
</context>
<context>
    <name>U_Painel</name>
    <message>
        <source>Linhas ao vivo</source>
        <translation>Líneas en vivo</translation>
    </message>
    <message>
        <source>Ao vivo</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Sem ligação: números de %1</source>
        <translation>Sin conexión: cifras de las %1</translation>
    </message>
    <message>
        <source>Sem ligação com o serviço</source>
        <translation>Sin conexión con el servicio</translation>
    </message>
    <message>
        <source>Nenhuma linha ativa nesta empresa.</source>
        <translation>Ninguna línea activa en esta empresa.</translation>
    </message>
    <message>
        <source>Ordem de produção</source>
        <translation>Orden de producción</translation>
    </message>
    <message>
        <source>Nenhuma ordem ativa na linha</source>
        <translation>Ninguna orden activa en la línea</translation>
    </message>
    <message>
        <source>peças</source>
        <translation>piezas</translation>
    </message>
    <message>
        <source>Peças hoje</source>
        <translation>Piezas hoy</translation>
    </message>
    <message>
        <source>Peças por hora</source>
        <translation>Piezas por hora</translation>
    </message>
    <message>
        <source>Últimas peças</source>
        <translation>Últimas piezas</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Gancheiras abertas</source>
        <translation>Gancheras abiertas</translation>
    </message>
    <message>
        <source>Nenhuma gancheira aberta</source>
        <translation>Ninguna ganchera abierta</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Estornos hoje</source>
        <translation>Anulaciones hoy</translation>
    </message>
    <message>
        <source>2ª vias hoje</source>
        <translation>2ª vías hoy</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Estações conectadas</source>
        <translation>Estaciones conectadas</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>desde</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>Controle da carcaça</source>
        <translation>Control de la canal</translation>
    </message>
    <message>
        <source>Nenhuma banda de carcaça hoje</source>
        <translation>Ninguna media canal hoy</translation>
    </message>
    <message>
        <source>Quebra média</source>
        <translation>Merma media</translation>
    </message>
    <message>
        <source>Nenhuma banda completa com peso quente</source>
        <translation>Ninguna media canal completa con peso en caliente</translation>
    </message>
    <message>
        <source>bandas completas</source>
        <translation>medias canales completas</translation>
    </message>
    <message>
        <source>incompletas</source>
        <translation>incompletas</translation>
    </message>
    <message>
        <source>fora da faixa</source>
        <translation>fuera de rango</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>banda</source>
        <translation>media canal</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Trasero</translation>
    </message>
    <message>
        <source>Ponta de Agulha</source>
        <translation>Punta de Aguja</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Delantero</translation>
    </message>
    <message>
        <source>Atualizado às %1</source>
        <translation>Actualizado a las %1</translation>
    </message>
    <message>
        <source>Páginas demais abertas deste endereço (no máximo %1).</source>
        <translation>Demasiadas páginas abiertas desde esta dirección (como máximo %1).</translation>
    </message>
</context>
<context>
    <name>U_PainelMain</name>
    <message>
        <source>pesagem-painel: não foi possível ler %1</source>
        <translation>pesagem-painel: no se pudo leer %1</translation>
    </message>
    <message>
        <source>endereço inválido: %1</source>
        <translation>dirección inválida: %1</translation>
    </message>
    <message>
        <source>%1 inválido: %2</source>
        <translation>%1 inválido: %2</translation>
    </message>
    <message>
        <source>dia inválido: %1</source>
        <translation>día inválido: %1</translation>
    </message>
    <message>
        <source>pesagem-painel: não foi possível ouvir em %1:%2</source>
        <translation>pesagem-painel: no se pudo escuchar en %1:%2</translation>
    </message>
</context>
<context>
    <name>U_PainelServico</name>
    <message>
        <source>A conexão &quot;%1&quot; não é válida: %2</source>
        <translation>La conexión &quot;%1&quot; no es válida: %2</translation>
    </message>
    <message>
        <source>A conexão não pode levar a senha: ela vai no arquivo de senhas do libpq (pgpass) ou no serviço.</source>
        <translation>La conexión no puede llevar la contraseña: va en el archivo de contraseñas de libpq (pgpass) o en el servicio.</translation>
    </message>
</context>
<context>
    <name>U_PastaTemporaria</name>
    <message>
        <source>A pasta %1 deste usuário está aberta a outros usuários (permissões %2); o que há nela pode ter sido trocado. Verifique-a e deixe-a só para este usuário (chmod 700) ou apague-a.</source>
        <translation>La carpeta %1 de este usuario está abierta a otros usuarios (permisos %2); lo que contiene puede haber sido cambiado. Verifíquela y déjela solo para este usuario (chmod 700) o bórrela.</translation>
    </message>
    <message>
        <source>Não foi possível criar uma pasta própria deste usuário para %1 (a última tentativa foi %2%3).</source>
        <translation>No fue posible crear una carpeta propia de este usuario para %1 (el último intento fue %2%3).</translation>
    </message>
</context>
<context>
    <name>U_PecasEstacao</name>
    <message>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>¡Trazabilidad activada para esta OP!<byte value="xd"/><byte value="xd"/>La cantidad de piezas informada (%1) superó la cantidad restante posible(%2) en relación a la materia prima que entró en la producción!</translation>
    </message>
</context>
<context>
    <name>U_PerguntaImpressora</name>
    <message>
        <source>&amp;Tentar novamente</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Desistir</source>
        <translation>&amp;Desistir</translation>
    </message>
</context>
<context>
    <name>U_PortaComunicacao</name>
    <message>
        <source>Porta de Comunicação parametrizada </source>
        <translation>El puerto de comunicación configurado </translation>
    </message>
    <message>
        <source> não existe ou está indisponível.</source>
        <translation> no existe o no está disponible.</translation>
    </message>
    <message>
        <source>Endereço da balança não informado.</source>
        <translation>Dirección de la balanza no indicada.</translation>
    </message>
    <message>
        <source>Porta de rede inválida.</source>
        <translation>Puerto de red inválido.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação </source>
        <translation>No fue posible abrir el puerto de comunicación </translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no encontrada! ¡¡Verifique que la Balanza esté encendida y conectada a la Estación de Trabajo!!</translation>
    </message>
</context>
<context>
    <name>U_PreviaEtiqueta</name>
    <message>
        <source>A etiqueta não pôde ser desenhada: %1</source>
        <translation>No se pudo dibujar la etiqueta: %1</translation>
    </message>
</context>
<context>
    <name>U_QuarteioDetalhe</name>
    <message>
        <source>Quarteio</source>
        <translation>Cuarteo</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Expedición</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Ganchera</translation>
    </message>
    <message>
        <source>Recepção Produtos</source>
        <translation>Recepción de Productos</translation>
    </message>
    <message>
        <source>Cortes Menores</source>
        <translation>Cortes Menores</translation>
    </message>
    <message>
        <source>Produção Tendal</source>
        <translation>Producción Tendal</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reproceso</translation>
    </message>
</context>
<context>
    <name>U_ReimpressaoEstacao</name>
    <message>
        <source>Motivo Impressão 2ª Via não informado!</source>
        <translation>¡Motivo de Impresión de 2ª vía no indicado!</translation>
    </message>
    <message>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>¡Motivo de Impresión de 2ª vía no encontrado!</translation>
    </message>
    <message>
        <source>Operação não Permitida! <byte value="xd"/>Essa etiqueta não foi gerada neste quarteio!</source>
        <translation>¡Operación no Permitida! <byte value="xd"/>¡Esta etiqueta no fue generada en este cuarteo!</translation>
    </message>
    <message>
        <source>Erro ao imprimir Segunda Via da Etiqueta!</source>
        <translation>¡Error al imprimir la Segunda Vía de la Etiqueta!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Usuário sem Permissão para Estornar Última Etiqueta! Verificar Permissões no cadastro de Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATENCIÓN: ¡Usuario sin Permiso para Anular la Última Etiqueta! Verificar Permisos en el registro de Parámetros Módulo Producción -&gt; Pestaña Permisos -&gt; Pestaña Anulación Producción.</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente !</source>
        <translation>¡Etiqueta Inexistente!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir a Última Etiqueta : </source>
        <translation>Error al Imprimir la Última Etiqueta: </translation>
    </message>
    <message>
        <source>. Tente Novamente!</source>
        <translation>. ¡Intente Nuevamente!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir a Etiqueta de Pallet, Verifique o layout! </source>
        <translation>¡Error al imprimir la etiqueta de pallet, verifique el layout! </translation>
    </message>
</context>
<context>
    <name>U_RotinaBalanca</name>
    <message>
        <source>Aguardando Pesagem</source>
        <translation>Esperando pesaje</translation>
    </message>
    <message>
        <source>erro desconhecido</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérica. Error:</translation>
    </message>
    <message>
        <source>Modo de Estorno, retire a peça da Balança....</source>
        <translation>Modo de Anulación, retire la pieza de la Balanza....</translation>
    </message>
</context>
<context>
    <name>U_SaidaImpressora</name>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>a impressora não recebeu todos os dados</source>
        <translation>la impresora no recibió todos los datos</translation>
    </message>
</context>
<context>
    <name>U_SegundaViaGarrao</name>
    <message>
        <source>ATENÇÃO! Não foi encontrado dados para a Data Abate e Sequencia informada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se encontraron datos para la Fecha de Faena y Secuencia indicadas. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data do Abate. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario indicar la Fecha de Faena. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Sequencia do Abate. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario indicar la Secuencia de Faena. Por favor, verifique.</translation>
    </message>
    <message>
        <source>É necessário informar uma das peças para realizar a impressão!</source>
        <translation>¡Es necesario indicar una de las piezas para realizar la impresión!</translation>
    </message>
    <message>
        <source>É necessário informar uma das bandas para realizar a impressão!</source>
        <translation>¡Es necesario indicar una de las medias reses para realizar la impresión!</translation>
    </message>
    <message>
        <source>É necessário informar o layout e quantidade de etiquetas a ser impressa no programa </source>
        <translation>Es necesario indicar el diseño y la cantidad de etiquetas a imprimir en el programa </translation>
    </message>
    <message>
        <source>Parâmetros Compra de Gado</source>
        <translation>Parámetros de Compra de Ganado</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1.</source>
        <translation>No fue posible guardar %1.</translation>
    </message>
    <message>
        <source>O Layout (%1) é de campos: a etiqueta não é desenhada antes de impressa.</source>
        <translation>El Diseño (%1) es de campos: la etiqueta no se dibuja antes de imprimirse.</translation>
    </message>
</context>
<context>
    <name>U_ValidaEtiqueta</name>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>¡Código de Barras Inválido!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! <byte value="xd"/>A carcaça lida pertence a linha  &quot;%1&quot;,  que não é permitida para esse produto.</source>
        <translation><byte value="xd"/>¡Operación no permitida! <byte value="xd"/>La canal leída pertenece a la línea  &quot;%1&quot;,  que no está permitida para este producto.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! <byte value="xd"/>A carcaça lida é da espécie &quot;%1&quot; que não é permitida para esse produto.</source>
        <translation><byte value="xd"/>¡Operación no permitida! <byte value="xd"/>La canal leída es de la categoría &quot;%1&quot; que no está permitida para este producto.</translation>
    </message>
    <message>
        <source>Esta Etiqueta já foi lida!</source>
        <translation>¡Esta Etiqueta ya fue leída!</translation>
    </message>
    <message>
        <source>Essa carcaça foi abatida a (%1) dias! Não é permitido quartear carcaças com mais de (%2 ) dias de abate!</source>
        <translation>¡Esta canal fue faenada hace (%1) días! ¡No está permitido cuartear canales con más de (%2 ) días de faena!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>¡No se encontró el pesaje de la canal para esta etiqueta leída!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta lida Desclassificada com o Motivo %1, Motivo Desclassificação não permitido para este Produto, verifique os Parâmetros do Quarteio.</source>
        <translation>¡Operación no Permitida! Etiqueta leída Desclasificada con el Motivo %1, Motivo de Desclasificación no permitido para este Producto, verifique los Parámetros del Cuarteo.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta lida Desclassificada com o Motivo: %1. Verifique o Cadastro de Motivo Desclassificação</source>
        <translation>¡Operación no Permitida! Etiqueta leída Desclasificada con el Motivo: %1. Verifique el Registro de Motivos de Desclasificación</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! O tipo de carcaça informado está errado! São aceitos somente os valores: 1, 2 ou 3 (Traseiro, PA ou Dianteiro)!</source>
        <translation><byte value="xd"/>¡Operación no permitida! ¡El tipo de canal indicado es incorrecto! ¡Solo se aceptan los valores: 1, 2 o 3 (Trasero, PA o Delantero)!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! O tipo de carcaça informado está errado! É aceito somente o valor: 2 (Ponta de Agulha)!</source>
        <translation><byte value="xd"/>¡Operación no permitida! ¡El tipo de canal indicado es incorrecto! ¡Solo se acepta el valor: 2 (Costillar)!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A Etiqueta Lida &quot;%1&quot; não é uma etiqueta de Rastreabilidade válida!</source>
        <translation><byte value="xd"/>¡Operación no permitida! ¡La Etiqueta Leída &quot;%1&quot; no es una etiqueta de Trazabilidad válida!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! O código da Banda da carcaça informada está errado! São aceitos somente os valores: 1 ou 2 ou A ou B</source>
        <translation><byte value="xd"/>¡Operación no permitida! ¡El código de Media res de la canal indicada es incorrecto! Solo se aceptan los valores: 1 o 2 o A o B</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! O produto %1 não está cadastrado na <byte value="xd"/>OP %2!</source>
        <translation><byte value="xd"/>¡Operación no permitida! ¡El producto %1 no está registrado en la <byte value="xd"/>OP %2!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Atenção! Esta carcaça não pode ser quarteada pois não existe Pesagem de Conferência para a mesma!</source>
        <translation><byte value="xd"/>¡Atención! ¡Esta canal no puede ser cuarteada pues no existe Pesaje de Verificación para la misma!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Atenção! Carcaça não pode ser quarteada pois esta com Peso Frio(%1) maior que o Peso Quente(%2)!</source>
        <translation><byte value="xd"/>¡Atención! ¡La canal no puede ser cuarteada pues tiene Peso Frío(%1) mayor que el Peso Caliente(%2)!</translation>
    </message>
    <message>
        <source><byte value="xd"/>As carcaças de sequência (%1), não estão liberadas na pesagem de conferência! Não permitido o quarteio das carcaças dessa câmara!Verifique!</source>
        <translation><byte value="xd"/>¡Las canales de secuencia (%1) no están liberadas en el pesaje de verificación! ¡No está permitido el cuarteo de las canales de esta cámara!¡Verifique!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A matéria-prima %1 não está cadastra na <byte value="xd"/>OP %2!</source>
        <translation><byte value="xd"/>¡Operación no permitida! ¡La materia prima %1 no está registrada en la <byte value="xd"/>OP %2!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A etiqueta lida pertence a <byte value="xd"/>data de abate %1 não cadastrada na OP %2<byte value="xd"/> para o produto %3</source>
        <translation><byte value="xd"/>¡Operación no permitida! La etiqueta leída pertenece a la <byte value="xd"/>fecha de faena %1, no registrada en la OP %2<byte value="xd"/> para el producto %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>Atenção!O Produto %1 não esta parametrizado como matéria-prima da família  %2 - %3 da carcaça lida</source>
        <translation><byte value="xd"/>¡Atención!El Producto %1 no está configurado como materia prima de la familia  %2 - %3 de la canal leída</translation>
    </message>
    <message>
        <source><byte value="xd"/>Operação não permitida! A espécie da matéria prima não esta cadastrada como espécie de gado permitida nos Parâmetros do Quarteio do Produto.</source>
        <translation><byte value="xd"/>¡Operación no permitida! La categoría de la materia prima no está registrada como categoría de ganado permitida en los Parámetros del Cuarteo del Producto.</translation>
    </message>
    <message>
        <source><byte value="xd"/>O sexo do produto não é o mesmo da espécie de gado da matéria-prima!</source>
        <translation><byte value="xd"/>¡El sexo del producto no es el mismo de la categoría de ganado de la materia prima!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Etiqueta Lida &quot;%1&quot; não é uma etiqueta de Rastreabilidade válida!</source>
        <translation>¡Operación no permitida! ¡La Etiqueta Leída &quot;%1&quot; no es una etiqueta de Trazabilidad válida!</translation>
    </message>
    <message>
        <source>Operação não permitida! A matéria-prima %1<byte value="xd"/> não está cadastra na OP %2!</source>
        <translation>¡Operación no permitida! ¡La materia prima %1<byte value="xd"/> no está registrada en la OP %2!</translation>
    </message>
    <message>
        <source>Operação não permitida! A etiqueta lida pertence a data de abate %1<byte value="xd"/>não cadastrada na OP %2 para o produto %3</source>
        <translation>¡Operación no permitida! La etiqueta leída pertenece a la fecha de faena %1<byte value="xd"/>no registrada en la OP %2 para el producto %3</translation>
    </message>
</context>
<context>
    <name>U_VisualizacaoJob</name>
    <message>
        <source>O comando do layout não retornou linhas.</source>
        <translation>El comando del diseño no devolvió filas.</translation>
    </message>
</context>
<context>
    <name>U_VisualizacaoZpl</name>
    <message>
        <source>etiqueta de %1 x %2 pontos cortada em %3 x %4</source>
        <translation>etiqueta de %1 x %2 puntos recortada a %3 x %4</translation>
    </message>
    <message>
        <source>~DG %1: gráfico ilegível</source>
        <translation>~DG %1: gráfico ilegible</translation>
    </message>
    <message>
        <source>^GF: gráfico ilegível</source>
        <translation>^GF: gráfico ilegible</translation>
    </message>
    <message>
        <source>^XG %1: gráfico não carregado na impressora</source>
        <translation>^XG %1: gráfico no cargado en la impresora</translation>
    </message>
    <message>
        <source>nenhuma etiqueta (^XA ... ^XZ) nos dados</source>
        <translation>ninguna etiqueta (^XA ... ^XZ) en los datos</translation>
    </message>
</context>
</TS>
