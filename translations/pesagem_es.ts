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
        <source>A tela &quot;%1&quot; ainda não faz parte deste módulo.</source>
        <translation>La pantalla &quot;%1&quot; todavía no forma parte de este módulo.</translation>
    </message>
    <message>
        <source>Pesagem Gancheira</source>
        <translation>Pesaje en Ganchera</translation>
    </message>
    <message>
        <source>O parâmetro de sessão &quot;%1&quot; não pode ser assumido: o nome ou o valor tem uma quebra de linha, ou o nome tem &quot;=&quot;.</source>
        <translation>El parámetro de sesión &quot;%1&quot; no puede asumirse: el nombre o el valor tiene un salto de línea, o el nombre tiene &quot;=&quot;.</translation>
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
    <name>TF_PesagemGancheiraImpressora</name>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto de impresora</translation>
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
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No fue posible iniciar la impresión.</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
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
    <name>TF_Quarteio</name>
    <message>
        <source>Data Movimento</source>
        <translation>Fecha de movimiento</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Pesagem do Quarteio</source>
        <translation>Pesaje del Cuarteo</translation>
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
        <source>Operação não permitida para Versão de Controle de Estoque diferente de 2!</source>
        <translation>¡Operación no permitida para una Versión de Control de Inventario distinta de 2!</translation>
    </message>
    <message>
        <source>Terminal: %1. É necessário parametrizar a Balança / Leitor para esta estação!</source>
        <translation>Terminal: %1. ¡Es necesario configurar la Balanza / Lector para esta estación!</translation>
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
    <name>TF_QuarteioImpressora</name>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto de impresora</translation>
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
</context>
<context>
    <name>U_MontagemEtiqueta</name>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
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
</TS>
